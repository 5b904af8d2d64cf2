#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/sums/sum_activity_manager.h"
#include "game/activities/sums/sum_colors.h"
#include "game/activities/sums/sums_panel.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

using game::SumActivityManager;
constexpr game::ActivityID SUM = game::ActivityID::SUM;
constexpr double kFrame = testing_support::SceneHarness::kFrame;

TEST(SumRules, EachQuarterIsOnExactlyOneSquareAndNeitherSquareIsEmpty) {
  engine::Random random(4);
  int onLeft[4] = {0, 0, 0, 0};
  for (int deal = 0; deal < 2000; ++deal) {
    const game::SumQuiz quiz = game::DealSumQuiz(random);
    const auto left = std::count(quiz.onLeft.begin(), quiz.onLeft.end(), true);
    ASSERT_GE(left, 1);
    ASSERT_LE(left, 3);
    for (int q = 0; q < 4; ++q) {
      const auto names = game::SumQuarterNames(q);
      EXPECT_NE(std::find(names.begin(), names.end(), quiz.names[static_cast<std::size_t>(q)]),
                names.end());
      onLeft[q] += quiz.onLeft[static_cast<std::size_t>(q)];
    }
  }
  for (int q = 1; q < 4; ++q) EXPECT_NEAR(onLeft[q] / 2000.0, 0.5, 0.05) << "quarter " << q;
}

TEST(SumRules, ADifferentColourIsNeverTheOneGiven) {
  engine::Random random(8);
  for (int i = 0; i < 200; ++i)
    EXPECT_NE(game::SumColors::GetDifferentColor(random, "puzzle_9", game::SumColors::topLeft),
              "puzzle_9");
  const std::string_view only[] = {"puzzle_9"};
  EXPECT_EQ(game::SumColors::GetDifferentColor(random, "puzzle_9", only), "puzzle_9")
      << "with nothing else to draw it gives up instead of looping for ever";
}

class SumsPlayTest : public play_test::PlayShellTest {
 protected:
  void OpenSums(int level, std::uint64_t seed = 6) {
    h.world().random().Seed(seed);
    PickActivity(SUM, level, false);
    LoadPanelScene(SUM, &game::BuildSumsPanel, [this](engine::GameObject& panel) {
      manager = panel.GetComponent<SumActivityManager>();
    });
    h.StepFrames(2);
    ASSERT_NE(manager, nullptr);
  }
  engine::GameObject& Answer(int i) const {
    return manager->answersPanel->transform().GetChild(i).gameObject();
  }
  engine::GameObject& AWrongAnswer() const {
    for (int i = 0; i < SumActivityManager::ANSWERS; ++i)
      if (&Answer(i) != manager->correctAnswer()) return Answer(i);
    return Answer(0);
  }
  static const engine::Sprite* QuarterSprite(const engine::GameObject& square, int q) {
    return square.transform().GetChild(q).gameObject().GetComponent<engine::Image>()->sprite.get();
  }
  int Clips(const std::string& clip) const { return static_cast<int>(OneShotTimes(clip).size()); }

  SumActivityManager* manager = nullptr;
};

TEST_F(SumsPlayTest, TheSquaresShowEachQuarterOnceAndTheRightAnswerIsTheirSum) {
  std::set<int> rightPlaces;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    OpenSums(3, seed);
    engine::GameObject& right = *manager->correctAnswer();
    rightPlaces.insert(right.transform().GetSiblingIndex());
    for (int q = 0; q < 4; ++q) {
      const engine::Sprite* left = QuarterSprite(*manager->LeftSquare(), q);
      const engine::Sprite* other = QuarterSprite(*manager->RightSquare(), q);
      ASSERT_NE(left == nullptr, other == nullptr) << "quarter " << q << " on exactly one square";
      EXPECT_EQ(QuarterSprite(right, q), left ? left : other);
      // Every wrong answer differs from the sum in every quarter.
      for (int i = 0; i < SumActivityManager::ANSWERS; ++i)
        if (&Answer(i) != &right) EXPECT_NE(QuarterSprite(Answer(i), q), QuarterSprite(right, q));
    }
  }
  EXPECT_EQ(rightPlaces, (std::set<int>{0, 1, 2, 3})) << "any of the four answers can be right";
}

TEST_F(SumsPlayTest, ARightAnswerStaysOnShowBeforeTheNextSumAndTheLastOneOpensTheWinDialog) {
  OpenSums(3);
  EXPECT_EQ(manager->stagesLeft(), 4);
  for (int sum = 0; sum < 4; ++sum) {
    const game::SumQuiz shown = manager->quiz();
    h.Tap(*manager->correctAnswer());
    EXPECT_EQ(manager->stagesLeft(), 3 - sum);
    EXPECT_EQ(manager->quiz().names, shown.names) << "the sum answered stays on show";
    if (sum < 3) {
      h.StepSeconds(SumActivityManager::NEXT_SUM_SECONDS + kFrame);
      EXPECT_FALSE(manager->gamePaused()) << "the next sum takes taps";
    }
  }
  EXPECT_EQ(Clips("gain"), 4);
  EXPECT_EQ(Clips("miss"), 0);
  EXPECT_TRUE(h.RunUntil([&] { return shell.winDialog->gameObject().activeSelf(); }, 3));
}

TEST_F(SumsPlayTest, AWrongTapWobblesTheAnswerAndCountsNothing) {
  OpenSums(1);
  engine::GameObject& wrong = AWrongAnswer();
  h.Tap(wrong);
  EXPECT_NE(wrong.transform().localEulerAngles, engine::Vec3{});
  EXPECT_EQ(Clips("miss"), 1);
  EXPECT_EQ(manager->stagesLeft(), 3);
  h.StepSeconds(0.5);
  EXPECT_EQ(wrong.transform().localEulerAngles, engine::Vec3{}) << "back at rest";
}

TEST_F(SumsPlayTest, LevelZeroShowsTheHandAtTheStartAndAfterEveryRightTap) {
  OpenSums(0);
  EXPECT_TRUE(shell.hintManager->IsPlaying());
  h.Tap(*manager->correctAnswer());
  h.StepSeconds(SumActivityManager::NEXT_SUM_SECONDS + 2 * kFrame);
  EXPECT_TRUE(shell.hintManager->IsPlaying()) << "back for the next sum";
  OpenSums(1);
  h.StepFrames(2);
  EXPECT_FALSE(shell.hintManager->IsPlaying());
}

TEST_F(SumsPlayTest, EnteringTheActivityStartsTheStarTimerAfresh) {
  // A timer run down on an earlier visit must not carry into the first level after entering.
  OpenSums(2);
  h.StepSeconds(40, 0.25f);  // long frames: only the timer's run-down matters here
  // Makes sure that a star was really lost first; otherwise the last check would pass even if
  // entering reset nothing.
  ASSERT_LT(shell.starsManager->GetNumStarsLeft(), 3);
  OpenSums(2);
  EXPECT_EQ(shell.starsManager->GetNumStarsLeft(), 3);
}

}  // namespace
