// The SDL renderer on the offscreen video driver: real pixels, no display.
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/backend/platform.h"
#include "engine/backend/sdl_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture_coverage.h"
#include "tests/engine/io/file_size_limit.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::Color;
using engine::Texture;

class SdlPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlatformOptions options;
    options.display = engine::DisplayMode::Headless;
    options.width = 320;
    options.height = 192;
    _platform = engine::SetUpPlatform(world(), options);
    if (!_platform.sdl) GTEST_SKIP() << "no accelerated SDL renderer on the offscreen driver here";
  }

  engine::World& world() { return _harness.world(); }

  // A camera whose view is 3.2 x 1.92 units: 100 px per unit on a 320 x 192 target.
  engine::Camera& AddCamera(Color background, engine::TexturePtr target = nullptr) {
    engine::GameObject& o = world().CreateObject("camera");
    o.transform().localPosition = {0, 0, -10};
    auto& camera = o.AddComponent<engine::Camera>();
    // orthographicSize is half the height of the view: 2 * 0.96 = 1.92 units over 192 px gives the
    // 100 px per unit that the tests count on.
    camera.orthographicSize = 0.96f;
    camera.backgroundColor = background;
    // With the default null target the camera draws to the screen, which the draw call and
    // screenshot tests use; the other tests hand in a texture they can read back.
    camera.targetTexture = std::move(target);
    return camera;
  }

  engine::SpriteRenderer& AddSquare(Color color, float pixels) {
    auto& sprite = world().CreateObject("square").AddComponent<engine::SpriteRenderer>();
    // The last argument is texture pixels per unit, chosen so that the square comes out `pixels`
    // wide on the target. For 64 it is 8 / 64 * 100 = 12.5, so 8 texels span 0.64 units, or 64 px
    // at 100 px per unit.
    sprite.sprite = engine::Sprite::FromTexture(Texture::Create("white", 8, 8, Color::White()),
                                                8 / pixels * 100);
    sprite.color = color;
    return sprite;
  }

  // Draws one frame into a render target of the screen's size and reads it back.
  engine::TexturePtr RenderToTexture(Color background) {
    auto target = Texture::CreateRenderTarget("frame", 320, 192);
    AddCamera(background, target);
    _harness.StepFrames(1);
    EXPECT_TRUE(engine::ReadPixels(*target));
    return target;
  }

  void ShowsWhatAWholeFrameShows();

  // Packs the red, green and blue bytes into 0xRRGGBB and drops alpha, so a test on opacity reads
  // `pixels` directly. Rows are stored top to bottom with four bytes a pixel: (2, 1) in a 320 px
  // wide texture starts at byte (320 + 2) * 4 = 1288. Coordinates are not checked against the
  // size.
  static std::uint32_t Pixel(const Texture& t, int x, int y) {
    const std::uint8_t* p = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }

  testing_support::SceneHarness _harness;
  engine::Platform _platform;
};

TEST_F(SdlPixelsTest, RedSpriteOnBlueReadsBackRedAtTheCentreAndBlueInTheCorner) {
  AddSquare(Color::Rgb(0xFF0000), 64);
  const auto frame = RenderToTexture(Color::Rgb(0x0000FF));
  // The square is centred on the view, so it covers x from 128 to 192 and y from 64 to 128.
  EXPECT_EQ(Pixel(*frame, 160, 96), 0xFF0000u);
  EXPECT_EQ(Pixel(*frame, 2, 2), 0x0000FFu);
  EXPECT_EQ(Pixel(*frame, 160 + 40, 96), 0x0000FFu);  // just outside the 64 px square
  EXPECT_EQ(frame->pixels[3], 255);                   // opaque
}

TEST_F(SdlPixelsTest, ATargetDrawnByOneCameraIsShownByAnother) {
  // The first camera draws a green frame into a small target; a sprite shows that target on the
  // screen camera's view, which is what gets read back.
  auto small = Texture::CreateRenderTarget("small", 16, 16);
  auto& first = AddCamera(Color::Rgb(0x00FF00), small);
  // The lower depth makes this camera draw first, so the small target is already green when the
  // sprite samples it in the same frame.
  first.depth = -1;
  // The empty mask also keeps the sprite that shows `small` from being drawn into `small` itself.
  first.cullingMask = 0;  // draws nothing but its background
  auto& shown = world().CreateObject("shows target").AddComponent<engine::SpriteRenderer>();
  // 16 / 64 * 100 = 25 texture pixels per unit, so the 16 px target is shown 64 px wide and leaves
  // the corner black.
  shown.sprite = engine::Sprite::FromTexture(small, 16.0f / 64 * 100);
  const auto frame = RenderToTexture(Color::Rgb(0x000000));
  EXPECT_EQ(Pixel(*frame, 160, 96), 0x00FF00u);
  EXPECT_EQ(Pixel(*frame, 5, 5), 0x000000u);
}

TEST_F(SdlPixelsTest, TextureChangesAreUploadedAgainWhenTheVersionMoves) {
  auto& square = AddSquare(Color::White(), 64);
  auto frame = RenderToTexture(Color::Black());
  EXPECT_EQ(Pixel(*frame, 160, 96), 0xFFFFFFu);
  Texture& picture = *square.sprite->texture;
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) picture.pixels[i + 2] = 0;  // no blue
  ++picture.version;
  _harness.StepFrames(1);
  ASSERT_TRUE(engine::ReadPixels(*frame));
  EXPECT_EQ(Pixel(*frame, 160, 96), 0xFFFF00u);
}

TEST_F(SdlPixelsTest, SpritesSharingATextureGoOutAsOneDrawCall) {
  AddCamera(Color::Black());
  auto& a = AddSquare(Color::Rgb(0xFF0000), 16);
  for (int i = 0; i < 5; ++i) {
    auto& s = world().CreateObject("copy").AddComponent<engine::SpriteRenderer>();
    s.sprite = a.sprite;
    s.transform().localPosition = {0.2f * static_cast<float>(i), 0, 0};
  }
  _harness.StepFrames(1);
  EXPECT_EQ(_platform.sdl->drawCallsLastFrame(), 1);
}

// A picture with every kind of cell: clear sky, a solid disc, a striped opaque band across its
// lower part and a see-through cloud of one colour; `mapped` gives it the map of cells a picture
// of the resources has, which lets the renderer cut it.
engine::TexturePtr CellKindsPicture(bool mapped) {
  auto t = Texture::Create("kinds", 96, 64);
  for (int y = 0; y < t->height; ++y)
    for (int x = 0; x < t->width; ++x) {
      std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * t->width + x) * 4];
      const int dx = x - 30, dy = y - 24;
      std::uint32_t rgba = 0;  // clear
      // The band and the cloud start on cell borders, where filtering blends in what lies
      // across them.
      if (y >= 48)
        rgba = (y / 2) % 2 ? 0xFF2060A0u : 0xFF40A060u;  // stripes, opaque
      else if (dx * dx + dy * dy < 18 * 18)
        rgba = 0xFF10C0F0u;  // the disc
      else if (x >= 64 && y >= 16 && y < 40)
        rgba = 0x90FFFFFFu;  // the cloud, see-through
      for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(rgba >> (8 * i));
    }
  if (mapped) t->coverage = std::make_shared<const engine::TextureCoverage>(*t);
  return t;
}

TEST_F(SdlPixelsTest, APictureCutIntoPiecesLooksAsItDoesDrawnWhole) {
  // Drawn larger than its size and not on whole pixels, over a background it must not hide
  // where it is clear; read either way, tinted or not.
  const engine::Vec2 corners[4] = {
      {20.3f, 10.6f}, {283.7f, 10.6f}, {283.7f, 181.2f}, {20.3f, 181.2f}};
  struct Case {
    const char* name;
    engine::Rect uv;
    Color tint;
  };
  const Case cases[] = {{"as it is", {0, 0, 1, 1}, Color::White()},
                        {"flipped", {1, 0, -1, 1}, Color::White()},
                        {"a part", {0.1f, 0.2f, 0.6f, 0.7f}, Color::White()},
                        {"tinted and see-through", {0, 0, 1, 1}, {1, 0.5f, 0.8f, 0.6f}}};
  auto draw = [&](bool mapped, const Case& c) {
    engine::DrawList list;
    list.AddQuad(CellKindsPicture(mapped), corners, c.uv, c.tint);
    auto target = Texture::CreateRenderTarget("pieces", 320, 192);
    _platform.render->backend().DrawView({target, true, Color::Rgb(0x805020), list});
    EXPECT_TRUE(_platform.render->backend().ReadPixels(*target));
    return target;
  };
  for (const Case& c : cases) {
    const auto whole = draw(false, c);
    const auto cut = draw(true, c);
    int differing = 0, drawn = 0;
    for (std::size_t i = 0; i < whole->pixels.size(); ++i) {
      differing += std::abs(whole->pixels[i] - cut->pixels[i]) > 2;
      drawn += i % 4 == 0 && Pixel(*whole, static_cast<int>(i / 4 % 320),
                                   static_cast<int>(i / 4 / 320)) != 0x805020u;
    }
    EXPECT_EQ(differing, 0) << c.name;
    EXPECT_GT(drawn, 20000) << c.name << ": the picture is there";
  }
}

TEST_F(SdlPixelsTest, TextIsDrawnInItsColour) {
  auto& label = world().CreateObject("label").AddComponent<engine::TextRenderer>();
  label.text = "Hello";
  label.fontSize = 0.8f;
  label.boxSize = {3, 1.5f};
  label.color = Color::Rgb(0xFF0000);
  label.bold = true;
  const auto frame = RenderToTexture(Color::Black());
  // Counts exact matches, so edge pixels blended with the black background are left out.
  int red = 0;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 320; ++x) red += Pixel(*frame, x, y) == 0xFF0000u;
  EXPECT_GT(red, 200) << "letters in red";
  EXPECT_EQ(Pixel(*frame, 2, 2), 0x000000u);
}

TEST_F(SdlPixelsTest, ANumberThatShrinksToFitStaysOneLineInsideItsBox) {
  // A box one line high and about three digits wide, as the star counter's is.
  const engine::Rect box{100, 80, 60, 30};
  auto draw = [&](bool shrinkToFit) {
    engine::DrawList list;
    engine::TextRun run;
    run.utf8 = "12345";
    run.fontSize = 26;
    run.bold = true;
    run.shrinkToFit = shrinkToFit;
    run.box = box;
    list.AddText(std::move(run), Color::White());
    auto target = Texture::CreateRenderTarget("numbers", 320, 192);
    _platform.render->backend().DrawView({target, true, Color::Black(), list});
    EXPECT_TRUE(_platform.render->backend().ReadPixels(*target));
    int inside = 0, outside = 0;
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 320; ++x) {
        if (Pixel(*target, x, y) == 0) continue;
        const bool in =
            x >= box.x - 1 && x <= box.xMax() + 1 && y >= box.y - 1 && y <= box.yMax() + 1;
        ++(in ? inside : outside);
      }
    return std::pair{inside, outside};
  };
  const auto [wrappedInside, wrappedOutside] = draw(false);
  EXPECT_GT(wrappedOutside, 0) << "wrapped, the digits spill out of the box";
  const auto [inside, outside] = draw(true);
  EXPECT_GT(inside, 100) << "the number is drawn";
  EXPECT_EQ(outside, 0);
}

TEST_F(SdlPixelsTest, ScreenshotsAreSavedAsPng) {
  AddCamera(Color::Rgb(0x0000FF));
  const std::string path = ::testing::TempDir() + "/pg_screenshot_test.png";
  std::remove(path.c_str());
  _platform.render->backend().RequestScreenshot(path, {});
  _harness.StepFrames(1);
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_EQ(magic[1], 'P');
  EXPECT_EQ(magic[2], 'N');
  std::remove(path.c_str());
}

TEST_F(SdlPixelsTest, AScreenshotThatCannotBeWrittenSaysWhyAndLeavesNoFile) {
  AddCamera(Color::Rgb(0x0000FF));
  const std::string dir = ::testing::TempDir();
  const auto save = [&](const std::string& path) {
    std::optional<std::string> failure;
    _platform.render->backend().RequestScreenshot(
        path, [&failure](const std::string& why) { failure = why; });
    _harness.StepFrames(1);
    return failure.value_or("(never answered)");
  };
  // A folder that is not there; a device that is always full; a file the size limit stops
  // after it was made, which must not stay behind empty.
  EXPECT_THAT(save(dir + "/pg_no_such_folder/shot.png"),
              ::testing::AllOf(::testing::HasSubstr("pg_no_such_folder/shot.png"),
                               ::testing::HasSubstr("No such file")));
  EXPECT_THAT(save("/dev/full"), ::testing::HasSubstr("No space"));
  const std::string limited = dir + "/pg_limited_shot.png";
  std::filesystem::remove(limited);
  {
    testing_support::FileSizeLimit limit(16);
    EXPECT_THAT(save(limited), ::testing::HasSubstr("too large"));
  }
  EXPECT_FALSE(std::filesystem::exists(limited));
  EXPECT_EQ(save(dir + "/pg_saved_shot.png"), "");
  std::filesystem::remove(dir + "/pg_saved_shot.png");
}

}  // namespace

// The same on SDL's software renderer, which a window uses where GL draws in software.
class SdlSoftwarePixelsTest : public SdlPixelsTest {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SdlPixelsTest::SetUp();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
  }
};

TEST_F(SdlPixelsTest, DrawingOnlyWhatChangedShowsWhatAWholeFrameShows) {
  ShowsWhatAWholeFrameShows();
}

TEST_F(SdlSoftwarePixelsTest, DrawingOnlyWhatChangedShowsWhatAWholeFrameShows) {
  ASSERT_EQ(_platform.sdl->Name(), "software");
  ShowsWhatAWholeFrameShows();
}

// A screen that draws only what changed shows, pixel for pixel, what drawing it whole shows:
// pictures that move by parts of a pixel, one that comes and goes, a text that changes, a stroke
// that grows, and a backdrop stretched to more than its size.
void SdlPixelsTest::ShowsWhatAWholeFrameShows() {
  _platform.render->SetSkipUnchangedFrames(true);
  AddCamera(Color::Rgb(0x2040A0));
  AddSquare(Color::Rgb(0x80FF80), 150);  // still, under everything, stretched from 8 pixels
  engine::SpriteRenderer& mover = AddSquare(Color{1, 0.2f, 0.2f, 0.6f}, 30);
  engine::SpriteRenderer& blinker = AddSquare(Color::Rgb(0xFFFF00), 12);
  auto& label = world().CreateObject("label").AddComponent<engine::TextRenderer>();
  label.fontSize = 0.3f;
  label.boxSize = {1.5f, 0.5f};
  label.color = Color::White();
  label.transform().localPosition = {-0.9f, 0.6f, 0};
  // A stroke that grows at its end, as one being drawn does.
  auto& stroke = world().CreateObject("stroke").AddComponent<engine::LineRenderer>();
  stroke.SetWidth(0.08f, 0.08f);
  std::vector<engine::Vec3> points;
  const std::string folder = ::testing::TempDir();
  const auto screenshot = [&](const std::string& name) {
    _platform.render->backend().RequestScreenshot(
        folder + name, [](const std::string& failure) { EXPECT_EQ(failure, ""); });
    world().frames().MarkDirty();  // asks for the whole frame only when told so below
  };
  _harness.StepFrames(1);
  for (int frame = 1; frame <= 12; ++frame) {
    mover.transform().localPosition = {-1.0f + 0.137f * frame, 0.05f * frame, 0};
    blinker.transform().localPosition = {0.8f, -0.5f, 0};
    blinker.gameObject().SetActive(frame % 3 != 0);
    label.text = "n " + std::to_string(frame * 7);
    points.push_back({-1.4f + 0.21f * frame, -0.7f + 0.3f * std::sin(frame * 0.9f), 0});
    stroke.SetPositions(points);
    _harness.StepFrames(1);
  }
  EXPECT_GT(_platform.render->partialFrames(), 6) << "the frames drew parts of the screen";
  // The last of them, drawn in parts, and the same again drawn whole.
  mover.transform().localPosition = {0.5f, 0.4f, 0};
  label.text = "last";
  _platform.render->backend().RequestScreenshot(
      folder + "parts.png", [](const std::string& failure) { EXPECT_EQ(failure, ""); });
  _harness.StepFrames(1);
  ASSERT_FALSE(_platform.render->lastDamage().full());
  screenshot("whole.png");
  _harness.StepFrames(1);
  ASSERT_TRUE(_platform.render->lastDamage().full());

  SDL_Surface* parts = IMG_Load((folder + "parts.png").c_str());
  SDL_Surface* whole = IMG_Load((folder + "whole.png").c_str());
  ASSERT_TRUE(parts && whole);
  ASSERT_EQ(parts->w * parts->h, whole->w * whole->h);
  SDL_Surface* a = SDL_ConvertSurfaceFormat(parts, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA32, 0);
  int differing = 0;
  for (int y = 0; y < a->h; ++y)
    differing += std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                             static_cast<std::uint8_t*>(b->pixels) + y * b->pitch,
                             static_cast<std::size_t>(a->w) * 4) != 0;
  EXPECT_EQ(differing, 0) << "rows that differ";
  for (SDL_Surface* s : {parts, whole, a, b}) SDL_FreeSurface(s);
}

// What a frame draws again covers the old and the new place of what moved, and nothing else.
TEST(ScreenDamage, AMovedCommandDamagesItsOldAndNewPlaceOnly) {
  engine::DrawList before, after;
  const auto square = [](engine::DrawList& list, float x, float y, engine::Color color) {
    const engine::Vec2 corners[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
    list.AddQuad(nullptr, corners, {0, 0, 1, 1}, color);
  };
  for (engine::DrawList* list : {&before, &after}) square(*list, 0, 0, Color::Rgb(0x112233));
  square(before, 100, 100, Color::White());
  square(after, 150.5f, 100, Color::White());
  square(after, 300, 10, Color::Black());  // put in
  engine::ScreenDamage damage;
  engine::RecordingRenderer recorder;
  damage.Compare(
      before, after, [&](const engine::DrawCommand& c) { return recorder.Bounds(c); },
      [](const engine::DrawCommand&) { return false; });
  damage.Finish(640, 480, 0.6f);
  ASSERT_EQ(damage.rects().size(), 3u);
  float area = 0;
  for (const engine::Rect& r : damage.rects()) {
    area += r.width * r.height;
    EXPECT_FALSE(r.Contains({5, 5})) << "the square that stayed";
  }
  EXPECT_LT(area, 3 * 14 * 14);
}
