#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_builders.h"
#include "game/effects/cloud.h"
#include "game/effects/horizontal_infinite_bg.h"
#include "game/effects/parallel_background.h"
#include "game/effects/scenery_pace.h"
#include "game/effects/screen_geometry.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using testing_support::SceneHarness;

// A world sprite of the width, in world units.
GameObject& SpriteObject(engine::World& w, const char* name, float width) {
  GameObject& o = w.CreateObject(name);
  auto sprite = std::make_shared<engine::Sprite>();
  // The rect is in pixels at 100 to a world unit: a width of 4 gives 400 by 100, so each sprite is
  // one unit high.
  sprite->rect = {0, 0, width * 100, 100};
  o.AddComponent<engine::SpriteRenderer>().sprite = sprite;
  return o;
}

class Scenery : public ::testing::Test {
 protected:
  Scenery() { engine::InstallTweens(h.world()); }

  // A background of two copies of a picture `width` world units wide.
  game::HorizontalInfiniteBg& Background(engine::World& w, bool always, float speed,
                                         float width = 4) {
    GameObject& holder = w.CreateObject("Hills");
    auto& bg = holder.AddComponent<game::HorizontalInfiniteBg>();
    // Both copies are created at the same place. Setting them side by side and sizing them to the
    // view is left to the component once frames run.
    bg.bg0 = &SpriteObject(w, "Hills0", width);
    bg.bg1 = &SpriteObject(w, "Hills1", width);
    bg.alwaysMoving = always;
    bg.alwaysMovingSpeedNormal = speed;
    bg.isRunning = true;
    return bg;
  }
  SceneHarness h;
};

TEST_F(Scenery, ABackgroundTravelsTheDistanceItIsGivenAndThenStands) {
  game::HorizontalInfiniteBg* bg = nullptr;
  h.LoadScene("S", [&](engine::World& w) {
    engine::ui_build::AddCamera(w, engine::Color::White());
    bg = &Background(w, false, 0);
  });
  // The start is read after two frames, once the component has sized and placed its copies, so
  // that setup is not counted as travel.
  h.StepFrames(2);
  const float start = bg->bg0->transform().position().x;
  h.StepFrames(30);
  EXPECT_EQ(bg->bg0->transform().position().x, start) << "no distance, no motion";
  bg->MoveLeft(1.0f, 0.3f);
  h.StepFrames(30);
  const float travelled = start - bg->bg0->transform().position().x;
  EXPECT_GE(travelled, 1.0f - 1e-4f);
  // The travel may overshoot by less than the second argument, so a distance of 1 has to end
  // between 1 and 1.3.
  EXPECT_LT(travelled, 1.0f + 0.3f);
}

TEST_F(Scenery, TheLeftCopyLeapsBehindTheRightOneSoTheViewIsAlwaysCovered) {
  game::HorizontalInfiniteBg* bg = nullptr;
  int switches = 0;
  h.LoadScene("S", [&](engine::World& w) {
    engine::ui_build::AddCamera(w, engine::Color::White());
    bg = &Background(w, true, 0.5f);
    bg->switchedBG = [&] { ++switches; };
  });
  h.StepFrames(2);
  const float left = game::CameraUtilities::GetBottomLeftCorner().x;
  const float right = game::CameraUtilities::GetTopRightCorner().x;
  const float width = right - left;  // each copy grows to the view's width
  // The copies' edges as drawn (their sprites' pivots are at their centres).
  auto leftEdge = [&](GameObject& copy) { return copy.transform().position().x - width / 2; };
  for (int frame = 0; frame < 120; ++frame) {
    h.StepFrames(1);
    const float x0 = leftEdge(*bg->bg0), x1 = leftEdge(*bg->bg1);
    // The difference is signed, so bg0 has to name the left copy even after a leap. Without the
    // two references trading places it would read -width after the first one.
    EXPECT_NEAR(x1 - x0, width, 1e-3f) << "the copies stay side by side";
    EXPECT_LE(x0, left + 1e-3f) << "frame " << frame;
    EXPECT_GE(x1 + width, right - 1e-3f) << "no gap at the right, frame " << frame;
  }
  // 60 / 12.8 is about 4.7, so at least four leaps are complete.
  EXPECT_GE(switches, 4);  // 60 units travelled past copies 12.8 units wide
}

TEST_F(Scenery, ACopyGrowsEvenlyToTheViewsWidthAndNeverShrinksOrStretches) {
  // The view is 7.68 world units high; its width follows the screen.
  struct Case {
    // The view is 7.68 * width / height units wide: 12.8 for 1280 x 768, 4.32 for 720 x 1280 and
    // 18.2044 for 2560 x 1080.
    int width, height;
    float pictureWidth;
    // View width over picture width, but not below 1: 12.8 / 4 = 3.2 for the narrow picture, while
    // 4.32 / 12.8 would shrink the portrait one and so stays 1.
    float scale;  // of both sides
  } cases[] = {
      {1280, 768, 12.8f, 1},                  // as wide as the view already
      {720, 1280, 12.8f, 1},                  // portrait: wider than the view, kept as it is
      {2560, 1080, 12.8f, 18.2044f / 12.8f},  // ultra-wide: grown evenly
      {1280, 768, 4, 3.2f},                   // a narrow picture grows in both directions alike
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // The harness and its world are shared by all cases. The size is set before each load so that
    // the new scene's camera and background start with it.
    h.world().Get<engine::Screen>()->width = c.width;
    h.world().Get<engine::Screen>()->height = c.height;
    game::HorizontalInfiniteBg* bg = nullptr;
    h.LoadScene("S", [&](engine::World& w) {
      engine::ui_build::AddCamera(w, engine::Color::White());
      bg = &Background(w, true, 0.5f, c.pictureWidth);
    });
    h.StepFrames(2);
    const engine::Vec3 scale = bg->bg0->transform().localScale;
    EXPECT_NEAR(scale.x, c.scale, 1e-3f);
    EXPECT_FLOAT_EQ(scale.y, scale.x) << "the picture keeps its shape";
    const float view = game::CameraUtilities::GetTopRightCorner().x -
                       game::CameraUtilities::GetBottomLeftCorner().x;
    EXPECT_GE(c.pictureWidth * scale.x, view - 1e-3f) << "two copies cover the view";
  }
}

TEST_F(Scenery, ParallelLayersTravelInProportionToTheirSpeeds) {
  game::ParallelBackground* group = nullptr;
  h.LoadScene("S", [&](engine::World& w) {
    engine::ui_build::AddCamera(w, engine::Color::White());
    group = &w.CreateObject("Parallax").AddComponent<game::ParallelBackground>();
    for (float speed : {1.0f, 2.0f, 4.0f}) {
      // bgs and speeds are matched by index, so both lists must grow together.
      group->bgs.emplace_back(&Background(w, false, 0));
      group->speeds.push_back(speed);
    }
  });
  h.StepFrames(1);
  group->MoveLeft(8);
  // The fastest layer gets the full 8 and the others their share of the top speed: 8 * 1/4 = 2 and
  // 8 * 2/4 = 4. No frame runs after MoveLeft, so none of the distance has been used up yet.
  EXPECT_FLOAT_EQ(group->bgs[0]->distanceLeft(), 2);
  EXPECT_FLOAT_EQ(group->bgs[1]->distanceLeft(), 4);
  EXPECT_FLOAT_EQ(group->bgs[2]->distanceLeft(), 8);
}

TEST_F(Scenery, ScaleFactorsAgainstTheReferenceScreen) {
  h.world().Get<engine::Screen>()->width = 1920;
  h.world().Get<engine::Screen>()->height = 1080;
  h.LoadScene("S", [](engine::World&) {});
  // 1080 / 768 = 1.40625 is the ratio of the heights, and 1920 / 1280 = 1.5 that of the widths.
  EXPECT_FLOAT_EQ(game::Scale2DUtility::scale(), 1.40625f);
  EXPECT_FLOAT_EQ(game::Scale2DUtility::fullScale(), 1.5f);
}

TEST_F(Scenery, ACloudTurnsAtEachWallAndKeepsItsWayOnOne) {
  game::cloud* puff = nullptr;
  h.LoadScene("S", [&](engine::World& w) {
    engine::ui_build::AddCamera(w, engine::Color::White());
    GameObject& left = w.CreateObject("LeftWall");
    left.transform().localPosition = {-2, 0, 0};
    GameObject& right = w.CreateObject("RightWall");
    right.transform().localPosition = {2, 0, 0};
    puff = &SpriteObject(w, "Cloud", 1).AddComponent<game::cloud>();
    puff->leftWall = &left;
    puff->rightWall = &right;
    puff->minSpeed = puff->maxSpeed = 0.05f;
  });
  h.world().random().Seed(11);
  h.StepFrames(1);
  // Exactly on a wall it keeps its way.
  for (const float wall : {-2.0f, 2.0f}) {
    puff->transform().localPosition = {wall, 0, 0};
    const int dir = puff->movingDir();
    h.StepFrames(1);
    EXPECT_EQ(puff->movingDir(), dir);
  }
  double minX = 10, maxX = -10;
  for (int frame = 0; frame < 600; ++frame) {
    h.StepFrames(1);
    minX = std::min<double>(minX, puff->transform().position().x);
    maxX = std::max<double>(maxX, puff->transform().position().x);
  }
  EXPECT_LT(minX, -1.9);
  EXPECT_GT(maxX, 1.9);
  EXPECT_GT(minX, -2.2) << "it turns at the left wall";
  EXPECT_LT(maxX, 2.2) << "and at the right one";
}

// Hills and clouds alone on the screen ask for frames at the scenery's low rate, not every
// frame, and keep their pace and breath on the game clock whatever the frame length; a glide
// over a given distance asks for every frame until it ends.
TEST_F(Scenery, DecorationAloneDrawsAtItsOwnLowRateAndKeepsItsPace) {
  game::HorizontalInfiniteBg* hills = nullptr;
  game::cloud* puff = nullptr;
  h.LoadScene("S", [&](engine::World& w) {
    engine::ui_build::AddCamera(w, engine::Color::White());
    hills = &Background(w, true, 0.01f);
    puff = &SpriteObject(w, "Cloud", 1).AddComponent<game::cloud>();
    puff->minSpeed = puff->maxSpeed = 0.005f;  // no walls: it keeps its way
  });
  h.StepFrames(1);
  auto wait = [&] { return h.world().frames().WaitFrom(h.time()); };
  ASSERT_TRUE(wait().has_value());
  EXPECT_NEAR(*wait(), 1.0 / game::SCENERY_DRAW_RATE, 1e-6);

  const float hillsFrom = hills->bg0->transform().position().x;
  const float cloudFrom = puff->transform().position().x;
  const double from = h.time();
  struct Moment {
    double seconds;  // after the breath began
    float height;
  };
  // Frames at the scenery's rate: one second in, the breath is at its bottom; two, back up.
  for (const Moment m : {Moment{1, game::cloud::BREATH_HEIGHT}, Moment{2, 1.0f}}) {
    h.StepSeconds(m.seconds - (h.time() - from), 1.0f / game::SCENERY_DRAW_RATE);
    EXPECT_NEAR(puff->transform().localScale.y, m.height, 0.01f) << m.seconds << " s";
  }
  const float seconds = static_cast<float>(h.time() - from);
  const float frames60 = seconds * game::SCENERY_FRAMES_PER_SECOND;
  EXPECT_NEAR(std::abs(puff->transform().position().x - cloudFrom), 0.005f * frames60, 1e-3f);
  EXPECT_NEAR(hillsFrom - hills->bg0->transform().position().x, 0.01f * frames60, 1e-3f);

  hills->MoveLeft(1, 0.3f);
  h.StepFrames(1);
  EXPECT_EQ(wait(), 0.0) << "a glide over a distance";
  h.StepSeconds(1);
  ASSERT_TRUE(wait().has_value());
  EXPECT_GT(*wait(), 0) << "the glide is over";
}

}  // namespace
