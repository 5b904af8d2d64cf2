#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/effects/camera_shake.h"
#include "game/effects/fun_drag_effect.h"
#include "game/effects/tween_utils.h"
#include "scenes/puzzle/play_shell.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::SceneHarness;
namespace ui = engine::ui_build;

// A camera canvas as the game's scenes use, with one picture on it.
struct PictureScene {
  // Null until Build has run; the world holds the object, this is just a way to reach it.
  GameObject* picture = nullptr;
  void Build(engine::World& w) {
    engine::Camera& camera = ui::AddCamera(w, engine::Color::White());
    engine::Canvas& canvas = scenes::AddPlayCanvas(w, "Canvas", 0, &camera);
    picture = &ui::Box(w, "Sun", canvas.transform(), {0, 0}, {200, 200});
    picture->AddComponent<engine::Image>().color = engine::Color::Rgb(0xFFCC00);
  }
};

class MotionEffects : public ::testing::Test {
 protected:
  MotionEffects() {
    engine::InstallTweens(h.world());
    h.LoadScene("Effects", [this](engine::World& w) { scene.Build(w); });
    h.StepFrames(1);
  }
  SceneHarness h;
  PictureScene scene;
};

TEST_F(MotionEffects, ImageFadesInOverTwoSecondsKeepingItsColour) {
  game::TweenUtils::TweenImageAlpha(nullptr);  // nothing to fade: nothing happens
  auto& image = *scene.picture->GetComponent<engine::Image>();
  game::TweenUtils::TweenImageAlpha(&image);
  // The fade starts at half alpha, not at zero, and the value is set within the call itself,
  // before a frame runs.
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);
  h.StepSeconds(1.0);
  // Halfway through the two seconds: 0.5 + 0.5 * 1/2 = 0.75. The tolerance leaves room for where
  // the frames fall.
  EXPECT_NEAR(image.color.a, 0.75f, 0.02f);
  h.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(image.color.a, 1.0f);
  EXPECT_EQ(image.color, engine::Color::Rgb(0xFFCC00));
}

TEST_F(MotionEffects, AWrongMoveWobblesAFewDegreesAndRestsAsBeforeHoweverOftenItIsTapped) {
  h.world().random().Seed(5);
  const Vec3 rest{0, 0, 3};
  scene.picture->transform().localEulerAngles = rest;
  game::WrongMoveCue::Wobble(*scene.picture);
  float widest = 0;
  for (int frame = 0; frame < 12; ++frame) {
    h.StepFrames(1);
    const Vec3 turn = scene.picture->transform().localEulerAngles - rest;
    EXPECT_LE(std::abs(turn.z), game::WrongMoveCue::WOBBLE_DEGREES + 1e-3f);
    widest = std::max(widest, std::abs(turn.z));
    EXPECT_TRUE(h.world().frames().frameNeeded()) << "a wobble asks for its frames";
  }
  EXPECT_GT(widest, 3) << "turned a few degrees, not a tremble";
  game::WrongMoveCue::Wobble(*scene.picture);  // a second tap mid-wobble
  h.StepSeconds(0.3);
  EXPECT_NE(scene.picture->transform().localEulerAngles, rest) << "still wobbling";
  h.StepSeconds(0.2);
  EXPECT_EQ(scene.picture->transform().localEulerAngles, rest);
  // At rest the shake lets go, so the piece may be turned by others; the next wobble rests there.
  scene.picture->transform().localEulerAngles = {0, 0, -5};
  h.StepFrames(2);
  EXPECT_EQ(scene.picture->transform().localEulerAngles, (Vec3{0, 0, -5}));
  game::WrongMoveCue::Wobble(*scene.picture);
  h.StepSeconds(0.6);
  EXPECT_EQ(scene.picture->transform().localEulerAngles, (Vec3{0, 0, -5}));
}

TEST_F(MotionEffects, AShakeThatEndsLeavesTheRestRotation) {
  h.world().random().Seed(3);
  scene.picture->transform().localEulerAngles = {0, 0, 12};
  auto& shake = scene.picture->AddComponent<game::CameraShake>();
  h.StepFrames(1);
  shake.shakeDuration = 0.5f;
  h.StepFrames(3);
  EXPECT_NE(scene.picture->transform().localEulerAngles, (Vec3{0, 0, 12}));
  h.StepSeconds(0.6);
  EXPECT_EQ(scene.picture->transform().localEulerAngles, (Vec3{0, 0, 12}));
  EXPECT_EQ(shake.shakeDuration, 0);
}

TEST_F(MotionEffects, APulledDecorationFollowsTheFingerAndSpringsBackIgnoringDragsOnItsWay) {
  auto& effect = scene.picture->AddComponent<game::FunDragEffect>();
  h.StepFrames(1);
  const Vec2 centre = h.ScreenPointOf(*scene.picture);
  const Vec3 rest = scene.picture->transform().position();
  // The drag ends with a release, and from then until the picture is home isDraggable() is false.
  h.Drag(centre + Vec2{40, 0}, centre + Vec2{240, 0}, 10);
  EXPECT_FALSE(effect.isDraggable());
  // Released: on its way home a new drag changes nothing.
  h.Drag(h.ScreenPointOf(*scene.picture), centre + Vec2{-300, 0}, 10);
  h.StepSeconds(1.1);
  EXPECT_EQ(scene.picture->transform().position(), rest);
  EXPECT_TRUE(effect.isDraggable());
}

TEST_F(MotionEffects, ThePulledDecorationKeepsItsGripPoint) {
  scene.picture->AddComponent<game::FunDragEffect>();
  h.StepFrames(1);
  const Vec2 centre = h.ScreenPointOf(*scene.picture);
  h.PointerDown(centre + Vec2{40, 0});
  for (int x = 60; x <= 240; x += 20) h.PointerMove(centre + Vec2{static_cast<float>(x), 0});
  const Vec2 now = h.ScreenPointOf(*scene.picture);
  // The grip is 40 right of the centre and the finger ends at 240, so the centre has moved 240 -
  // 40 = 200. It is read before the release, which would send the picture home.
  EXPECT_NEAR(now.x, centre.x + 200, 0.5);
  EXPECT_NEAR(now.y, centre.y, 0.5);
  h.PointerUp(centre + Vec2{240, 0});
}

}  // namespace
