#include "game/core/play/activity_contract.h"

#include <gtest/gtest.h>

#include "game/core/play/hint_manager.h"
#include "game/core/play/level_pictures.h"
#include "game/core/play/stars_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

using play_test::PlayShellTest;

namespace {

class ActivityContractTest : public PlayShellTest {
 protected:
  float Bar() const { return shell.starsManager->fillImage->fillAmount(); }
  /// What the bar loses over the given number of fixed steps.
  float DrainOver(int fixedSteps) {
    const float before = Bar();
    h.StepFrames(fixedSteps, h.world().clock().fixedDeltaTime);
    return before - Bar();
  }
};

std::vector<int> levelsAskedAhead;
std::vector<std::string> NoteLevelAskedAhead(engine::World&, const game::ActivityData&, int level) {
  levelsAskedAhead.push_back(level);
  return {};
}

}  // namespace

TEST_F(ActivityContractTest, StartBuildsTheCurrentLevelAndTimesItByItsLevel) {
  struct Case {
    int level;
    float timeInSteps;
  };
  for (Case c : {Case{0, 10000}, Case{2, 7000}, Case{3, 5000}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenPlayScene(c.level, false);
    EXPECT_EQ(activity->builtLevels, std::vector<int>{c.level});
    EXPECT_EQ(activity->contract.hintManager(), shell.hintManager.Get());
    EXPECT_EQ(shell.starsManager->GetNumStarsLeft(), 3);
    EXPECT_NEAR(DrainOver(100), 100 / c.timeInSteps, 1e-4);
  }
}

TEST_F(ActivityContractTest, AdClosedRestartsTheTimerWithTheFullTimeOfTheNewLevel) {
  OpenPlayScene(2, false);
  activity->contract.NextLevel();
  h.StepSeconds(10);
  // The bar must have dropped first, or finding it full after AdClosed would prove nothing.
  ASSERT_LT(Bar(), 0.99f);
  activity->contract.AdClosed();
  EXPECT_EQ(Bar(), 1.0f);
  EXPECT_NEAR(DrainOver(100), 100 / 5000.0f, 1e-4);  // level 3 now
}

TEST_F(ActivityContractTest, AWinAsksAheadForThePicturesOfTheReplayAndOfTheNextLevel) {
  const int last = record().getNumLevels() - 1;
  struct Case {
    int level;
    std::vector<int> asked;
  };
  for (const Case& c : {Case{0, {0, 1}}, Case{4, {4, 5}}, Case{last, {last}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    OpenPlayScene(c.level, false);
    levelsAskedAhead.clear();
    game::DeclareLevelPictures(h.world(), ID, &NoteLevelAskedAhead);
    activity->contract.ShowWin(0);
    EXPECT_EQ(levelsAskedAhead, c.asked);
  }
}
