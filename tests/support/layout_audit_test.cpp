// The screen-shape tests lean on the layout audit; here it is shown each kind of fault it must
// find, and a sound layout that it must pass.
#include "tests/support/layout_audit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_builders.h"
#include "tests/engine/ui/ui_fixtures.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::LayoutFaults;
using testing_support::SceneHarness;

namespace {

// A square picture, 64 x 64 pixels.
SpritePtr SquareSprite() {
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = 64;
  texture->pixels.assign(64 * 64 * 4, 255);
  return Sprite::FromTexture(texture);
}

GameObject& AddButton(World& w, Transform& parent, const char* name, Vec2 at,
                      Vec2 size = {100, 100}) {
  GameObject& o = ui_fixtures::MakeImage(w, parent, name, at, size);
  o.AddComponent<Button>();
  return o;
}

}  // namespace

TEST(LayoutAudit, ASoundLayoutHasNoFaults) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    AddButton(w, canvas.transform(), "Left", {-300, 0});
    GameObject& right = AddButton(w, canvas.transform(), "Right", {300, 0});
    // A label inside a button, and a picture keeping its shape in a wide rect.
    ui_fixtures::MakeImage(w, right.transform(), "Icon", {0, 0}, {80, 40});
    Image& wide = *ui_fixtures::MakeImage(w, canvas.transform(), "Wide", {0, 200}, {300, 100})
                       .GetComponent<Image>();
    wide.sprite = SquareSprite();
    wide.preserveAspect = true;
    Image& cover = *ui_fixtures::MakeImage(w, canvas.transform(), "Cover", {0, -250}, {300, 100})
                        .GetComponent<Image>();
    cover.sprite = SquareSprite();
    cover.cropToFill = true;
  });
  EXPECT_THAT(LayoutFaults(h.world()), ElementsAre());
}

TEST(LayoutAudit, FindsEachKindOfFault) {
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    AddButton(w, canvas.transform(), "Edge", {620, 0});  // half of it past x = 1280
    AddButton(w, canvas.transform(), "A", {0, 0});
    AddButton(w, canvas.transform(), "B", {60, 0});
    AddButton(w, canvas.transform(), "Under", {-400, 0});
    ui_fixtures::MakeImage(w, canvas.transform(), "Lid", {-400, 0}, {140, 140});
    Image& squashed =
        *ui_fixtures::MakeImage(w, canvas.transform(), "Squashed", {0, 250}, {200, 100})
             .GetComponent<Image>();
    squashed.sprite = SquareSprite();
    squashed.raycastTarget = false;
  });
  const std::vector<std::string> faults = LayoutFaults(h.world());
  ASSERT_EQ(faults.size(), 4u) << ::testing::PrintToString(faults);
  EXPECT_THAT(faults[0], HasSubstr("Squashed is stretched"));
  EXPECT_THAT(faults[1], HasSubstr("Edge reaches off the screen"));
  EXPECT_THAT(faults[2], HasSubstr("A and Canvas/B overlap"));
  EXPECT_THAT(faults[3], HasSubstr("a tap on Canvas/Under lands on Canvas/Lid"));
}

TEST(LayoutAudit, WhatAScrollViewHidesIsNotOnTheScreen) {
  // A strip of buttons longer than the screen, cut by its view: only the view's part counts,
  // so a button half scrolled out is fine and one scrolled away is not looked at.
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    GameObject& view = ui_fixtures::MakeImage(w, canvas.transform(), "View", {0, 0}, {1000, 200});
    view.AddComponent<RectMask2D>();
    for (int i = 0; i < 8; ++i)
      AddButton(w, view.transform(), ("Tile" + std::to_string(i)).c_str(),
                {-480.0f + 250.0f * static_cast<float>(i), 0});
  });
  EXPECT_THAT(LayoutFaults(h.world()), ElementsAre());
}

TEST(LayoutAudit, AWorldPictureMustKeepItsShape) {
  // Scenery in the world: a cloud grown evenly is fine, one pulled wide is stretched.
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    ui_build::AddCamera(w, Color::White());
    for (const auto& [name, scale] : {std::pair{"Even", Vec3{2, 2, 1}}, {"Wide", Vec3{2, 1, 1}}}) {
      GameObject& o = w.CreateObject(name);
      o.AddComponent<SpriteRenderer>().sprite = SquareSprite();
      o.transform().localScale = scale;
    }
  });
  EXPECT_THAT(LayoutFaults(h.world()),
              ElementsAre(HasSubstr("the world picture Wide is stretched")));
}

TEST(LayoutAudit, ASlicedPictureNeedsBordersToStretch) {
  // A frame pulled wide: nine-sliced with borders its corners keep their shape; a sliced
  // picture without borders is drawn stretched whole.
  SceneHarness h;
  h.LoadScene("S", [](World& w) {
    Canvas& canvas = ui_fixtures::MakeCanvas(w);
    for (const auto& [name, border] : {std::pair{"Bordered", 16.0f}, {"Plain", 0.0f}}) {
      Image& frame = *ui_fixtures::MakeImage(w, canvas.transform(), name,
                                             {0, border > 0 ? 200.0f : -200.0f}, {400, 100})
                          .GetComponent<Image>();
      frame.sprite = SquareSprite();
      std::fill(std::begin(frame.sprite->border), std::end(frame.sprite->border), border);
      frame.type = Image::Type::Sliced;
      frame.raycastTarget = false;
    }
  });
  EXPECT_THAT(LayoutFaults(h.world()), ElementsAre(HasSubstr("Plain is stretched")));
}
