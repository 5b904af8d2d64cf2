#include "game/core/play/hint_manager.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::Vec3;
using game::HintManager;

namespace {

// The hint hand on its own canvas, as the play scene sets it up.
class HintHand : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens = &engine::InstallTweens(h.world());
    h.LoadScene("Hint", [&](engine::World& w) {
      engine::GameObject& holder = engine::CreateUIObject(w, "HintCanvas");
      holder.tag = HintManager::TAG;
      hint = &holder.AddComponent<HintManager>();
      hint->canvas = &holder.AddComponent<engine::Canvas>();
      hint->canvas->sortingOrder = HintManager::HIDDEN_SORTING_ORDER;
      hint->handImage =
          &engine::CreateUIObject(w, "Hand", &holder.transform()).AddComponent<engine::Image>();
      // Hints are given as 2D points, so a depth other than zero lets the tests see that playing
      // one leaves z alone.
      hand().SetPosition({0, 0, 3});
    });
    h.StepFrames(1);
  }
  engine::Transform& hand() const { return hint->handImage->transform(); }
  int Order() const { return hint->canvas->sortingOrder; }

  testing_support::SceneHarness h;
  engine::TweenSystem* tweens = nullptr;
  HintManager* hint = nullptr;
};

}  // namespace

TEST_F(HintHand, ASecondClickHintReplacesTheFirstAndStartsFromFullSize) {
  hint->PlayClickHint({300, 200});
  h.StepSeconds(0.3);
  ASSERT_LT(hand().localScale.x, 1.0f);
  hint->PlayClickHint({600, 450});
  EXPECT_EQ(hand().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(hand().position(), (Vec3{600, 450, 3}));  // the depth is kept
  EXPECT_EQ(tweens->Count(), 1);
  EXPECT_EQ(Order(), 1000);
  EXPECT_TRUE(hint->IsPlaying());
  // It pulses down to 0.8 and back, without end.
  float smallest = 1;
  for (int i = 0; i < 120; ++i) {
    h.StepFrames(1);
    smallest = std::min(smallest, hand().localScale.x);
  }
  EXPECT_NEAR(smallest, 0.8f, 0.01f);
  EXPECT_TRUE(hint->IsPlaying());
  EXPECT_EQ(hand().position(), (Vec3{600, 450, 3}));
  ASSERT_TRUE(hint->target());
  EXPECT_EQ(hint->target()->from, (Vec2{600, 450}));
  EXPECT_FALSE(hint->target()->isMove);
}

TEST_F(HintHand, MoveHintGlidesFromTheStartAgainAndAgain) {
  hint->PlayMoveHint({500, 400}, {600, 400}, 1);
  EXPECT_EQ(hand().position(), (Vec3{500, 400, 3}));
  h.StepSeconds(0.5);
  const float halfway = hand().position().x;
  EXPECT_GT(halfway, 510.0f);
  EXPECT_LT(halfway, 600.0f);
  h.StepSeconds(0.6);  // into the second glide, which starts from the start again
  EXPECT_LT(hand().position().x, halfway);
  EXPECT_EQ(hand().position().z, 3.0f);
}

TEST_F(HintHand, PausedHintIsHiddenAndFrozenUntilResumed) {
  hint->PlayMoveHint({500, 400}, {600, 400}, 1);
  h.StepSeconds(0.3);
  hint->PauseHint();
  const Vec3 frozen = hand().position();
  h.StepSeconds(0.5);
  EXPECT_EQ(hand().position(), frozen);
  EXPECT_EQ(Order(), HintManager::HIDDEN_SORTING_ORDER);
  EXPECT_TRUE(hint->IsPlaying());  // a paused hint still exists
  hint->ResumeHint();
  EXPECT_EQ(Order(), 1000);
  h.StepSeconds(0.2);
  EXPECT_GT(hand().position().x, frozen.x);
}

// A spot so near the edge that the hand (100 x 100 about its middle here) would be cut is
// pointed at from just inside the screen, at either end of a glide; the hint says so.
TEST_F(HintHand, TheHandStaysWholeOnTheScreen) {
  hint->PlayClickHint({10, 20});
  EXPECT_EQ(hand().position(), (Vec3{50, 50, 3}));
  EXPECT_EQ(hint->target()->from, (Vec2{50, 50}));
  hint->PlayMoveHint({640, 740}, {1270, 400}, 1);
  EXPECT_EQ(hand().position(), (Vec3{640, 718, 3}));
  EXPECT_EQ(hint->target()->to, (Vec2{1230, 400}));
  float furthest = 0;
  for (int i = 0; i < 60; ++i) {
    h.StepFrames(1);
    furthest = std::max(furthest, hand().position().x);
  }
  EXPECT_NEAR(furthest, 1230, 15) << "the glide ends where the whole hand shows";
  EXPECT_LE(furthest, 1230.01f);
}

TEST_F(HintHand, StoppedHandStaysHiddenAtFullSize) {
  hint->PlayClickHint({300, 300});
  h.StepSeconds(0.3);
  hint->StopHint();
  EXPECT_EQ(hand().localScale, (Vec3{1, 1, 1}));
  EXPECT_FALSE(hint->IsPlaying());
  EXPECT_EQ(tweens->Count(), 0);
  // A dialog opening and closing over no hint never brings the hand back.
  hint->PauseHint();
  hint->ResumeHint();
  EXPECT_EQ(Order(), HintManager::HIDDEN_SORTING_ORDER);
  h.StepSeconds(0.5);
  EXPECT_EQ(hand().localScale, (Vec3{1, 1, 1}));
}
