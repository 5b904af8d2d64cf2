/*
 * Checks the range an Image keeps its fill amount in, and the geometry it puts into a draw list
 * when filled, sliced or cropped. The geometry tests build a scene inside LoadScene, draw its
 * canvas with DrawCanvas, then measure the positions and uvs of the recorded commands. DrawCanvas
 * needs a scene that already holds a canvas, so it comes after loading. The expected pixels rest
 * on the harness's 1280 x 768 screen, where one canvas unit is one pixel.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

TEST(Image, FillAmountStaysInRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The order matters because one image takes every case: NaN follows 1.5, which is kept as 1, so
  // a setter that merely ignored NaN would still hold 1 and fail the expected 0.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1},
                                           {nan, 0},       {1, 1},     {0, 0}};
  Image image;
  for (auto [given, kept] : cases) {
    image.SetFillAmount(given);
    EXPECT_EQ(image.fillAmount(), kept) << given;
  }
}

namespace {

// Draws the canvas once into a list, as the render system would for the overlay pass.
DrawList DrawCanvas(SceneHarness& h) {
  // The camera joins the world only here, after the scene is loaded, to supply the matrix and
  // target size the context needs.
  GameObject& camObject = h.world().CreateObject("cam");
  const Camera& camera = camObject.AddComponent<Camera>();
  DrawList list;
  DrawContext context{list, camera, camera.WorldToTarget(), camera.TargetSize()};
  // The lookup result is used unchecked, so the scene must contain a canvas.
  h.world().FindObjectOfType<Canvas>()->Draw(context);
  return list;
}

float MinX(const DrawCommand& c) {
  // Starting at infinity lets the first vertex replace it. A command without vertices returns
  // infinity here and minus infinity from MaxX, so a width check on it fails.
  float x = INFINITY;
  for (const DrawVertex& v : c.vertices) x = std::min(x, v.position.x);
  return x;
}
float MaxX(const DrawCommand& c) {
  float x = -INFINITY;
  for (const DrawVertex& v : c.vertices) x = std::max(x, v.position.x);
  return x;
}

}  // namespace

TEST(Image, HorizontalFillDrawsThatShareOfTheWidthFromItsOrigin) {
  for (auto origin : {Image::FillOrigin::Left, Image::FillOrigin::Right}) {
    SceneHarness h;
    h.LoadScene("S", [&](World& w) {
      Canvas& canvas = ui_fixtures::MakeCanvas(w);
      Image& bar = *ui_fixtures::MakeImage(w, canvas.transform(), "bar", {0, 0}, {400, 20})
                        .GetComponent<Image>();
      bar.sprite = Sprite::FromTexture(Texture::Create("bar", 40, 2, Color::White()));
      bar.type = Image::Type::Filled;
      bar.fillOrigin = origin;
      bar.SetFillAmount(0.25f);
    });
    const DrawList list = DrawCanvas(h);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& quad = list.commands()[0];
    const bool left = origin == Image::FillOrigin::Left;
    // The 400-wide bar is centred on x = 640 and spans 440 to 840. A quarter of it is 100 pixels,
    // giving 440 to 540 from the left or 740 to 840 from the right.
    EXPECT_FLOAT_EQ(MinX(quad), left ? 440 : 740);
    EXPECT_FLOAT_EQ(MaxX(quad), left ? 540 : 840);
    // The bounds start reversed so that uvs within 0 to 1 narrow them to the real range.
    float minU = 1, maxU = 0;
    for (const DrawVertex& v : quad.vertices) {
      minU = std::min(minU, v.uv.x);
      maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(maxU - minU, 0.25f) << "the picture is cut, not squeezed";
  }
}

TEST(Image, SlicedSpriteKeepsItsCornersAndHiddenObjectsDrawNothing) {
  SceneHarness h;
  h.LoadScene("S", [&](World& w) {
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    Image& panel = *ui_fixtures::MakeImage(w, canvas.transform(), "panel", {0, 0}, {400, 200})
                        .GetComponent<Image>();
    auto sprite = Sprite::FromTexture(Texture::Create("panel", 30, 30, Color::White()));
    // Borders of 10 on a 30 x 30 picture leave a 10 x 10 centre to stretch.
    for (float& b : sprite->border) b = 10;
    panel.sprite = sprite;
    panel.type = Image::Type::Sliced;
    // Created before the label, so if it were drawn it would raise the count to eleven.
    ui_fixtures::MakeImage(w, canvas.transform(), "hidden").SetActive(false);
    GameObject& label = CreateUIObject(w, "label", &canvas.transform());
    label.AddComponent<Text>().text = "Hi";
  });
  const DrawList list = DrawCanvas(h);
  ASSERT_EQ(list.size(), 10u) << "nine slices and the label";
  const DrawCommand& topLeft = list.commands()[0];
  EXPECT_FLOAT_EQ(MaxX(topLeft) - MinX(topLeft), 10) << "corner keeps its size";
  // Slices take indices 0 to 8, so 4 is the middle one. Its width is 400 less the two 10-unit
  // borders.
  const DrawCommand& centre = list.commands()[4];
  EXPECT_FLOAT_EQ(MaxX(centre) - MinX(centre), 380) << "centre stretches";
  EXPECT_EQ(list.commands()[9].kind, DrawCommand::Kind::Text);
  EXPECT_EQ(list.commands()[9].text.utf8, "Hi");
}

TEST(Image, ACroppedBackgroundCoversItsRectAndKeepsTheSpritesShape) {
  // A 200 x 100 picture over rects of other shapes: it fills each one whole and shows the part
  // of itself that has the rect's shape, cut where the anchor says.
  struct Case {
    const char* name;
    Vec2 rect;
    Vec2 anchor;
    Rect uv;  // the part of the picture drawn
  };
  // The picture scales by the larger of the two side ratios. For 400 x 100 that is max(2, 1) = 2,
  // making it 400 x 200, so half its height shows. Anchor y 1 means the top while v 0 is the top,
  // so v starts at (1 - y) * (1 - height): 0 for the top, 0.25 for the middle. Across, u starts at
  // x * (1 - width).
  const Case cases[] = {
      {"wider keeps the top", {400, 100}, {0.5f, 1}, {0, 0, 1, 0.5f}},
      {"wider keeps the middle", {400, 100}, {0.5f, 0.5f}, {0, 0.25f, 1, 0.5f}},
      {"taller keeps the middle", {100, 100}, {0.5f, 1}, {0.25f, 0, 0.5f, 1}},
      {"taller keeps the left", {100, 100}, {0, 1}, {0, 0, 0.5f, 1}},
      {"same shape shows it all", {600, 300}, {0.5f, 1}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    h.LoadScene("S", [&](World& w) {
      Canvas& canvas = ui_fixtures::MakeCanvas(w);
      Image& image = *ui_fixtures::MakeImage(w, canvas.transform(), "bg", {0, 0}, c.rect)
                          .GetComponent<Image>();
      image.sprite = Sprite::FromTexture(Texture::Create("bg", 200, 100, Color::White()));
      image.cropToFill = true;
      image.preserveAspect = true;  // the crop wins: the rect is covered, not letterboxed
      image.cropAnchor = c.anchor;
    });
    const DrawList list = DrawCanvas(h);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& quad = list.commands()[0];
    EXPECT_FLOAT_EQ(MaxX(quad) - MinX(quad), c.rect.x);
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const DrawVertex& v : quad.vertices) {
      u0 = std::min(u0, v.uv.x);
      u1 = std::max(u1, v.uv.x);
      v0 = std::min(v0, v.uv.y);
      v1 = std::max(v1, v.uv.y);
    }
    EXPECT_NEAR(u0, c.uv.x, 1e-5f);
    EXPECT_NEAR(u1 - u0, c.uv.width, 1e-5f);
    EXPECT_NEAR(v0, c.uv.y, 1e-5f);
    EXPECT_NEAR(v1 - v0, c.uv.height, 1e-5f);
  }
}
