// A right answer is never punished nor answered for the child: a quick second tap on it (a
// finger that bounces, a double tap) is ignored until the next puzzle is on show. It neither
// counts as wrong (no miss sound, no wobble) nor lands on the puzzle that follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/core/registry/activity_registry.h"
#include "tests/game/core/play/play_shell_fixture.h"
#include "tests/support/level_play.h"

namespace {

using engine::GameObject;
using game::ActivityID;
using testing_support::SceneHarness;

// The activities whose right answer is followed by a pause: their level plays say so.
std::vector<testing_support::LevelPlay> TapActivities() {
  std::vector<testing_support::LevelPlay> plays;
  for (const testing_support::LevelPlay& play : testing_support::RegisteredLevelPlays())
    if (play.quickTap.rightAnswer) plays.push_back(play);
  return plays;
}

class QuickSecondTap : public play_test::PlayShellTest,
                       public ::testing::WithParamInterface<testing_support::LevelPlay> {};

TEST_P(QuickSecondTap, AfterARightAnswerIsIgnoredUntilTheNextPuzzleIsShown) {
  const testing_support::LevelPlay& play = GetParam();
  const testing_support::QuickTap& row = play.quickTap;
  h.world().random().Seed(20270103);
  PickActivity(play.id, row.level, false);
  const game::ActivityDescriptor* entry = game::FindPlayableActivity(play.id);
  ASSERT_NE(entry, nullptr);
  LoadPanelScene(play.id, entry->buildPanel, [](GameObject&) {});
  h.StepSeconds(1.5);
  GameObject* right = row.rightAnswer(h);
  ASSERT_NE(right, nullptr);
  const engine::Vec2 at = h.ScreenPointOf(*right);
  const int before = row.progress(h);
  h.TapAt(at);
  const int counted = row.progress(h);
  ASSERT_NE(counted, before) << "the right answer counts";
  for (int bounce = 0; bounce < 3; ++bounce) {
    h.StepFrames(2);
    h.TapAt(at);
  }
  EXPECT_EQ(row.progress(h), counted) << "a second tap answered the next puzzle";
  EXPECT_TRUE(OneShotTimes("miss").empty()) << "a second tap on a right answer counted as wrong";
  EXPECT_EQ(right->transform().localEulerAngles, engine::Vec3{}) << "nor wobbled";
}

INSTANTIATE_TEST_SUITE_P(TapActivities, QuickSecondTap, ::testing::ValuesIn(TapActivities()),
                         [](const ::testing::TestParamInfo<testing_support::LevelPlay>& info) {
                           return std::string(game::ActivityIDName(info.param.id));
                         });

}  // namespace
