// A right answer is never punished nor answered for the child: a quick second tap on it (a
// finger that bounces, a double tap) is ignored until the next puzzle is on show. It neither
// counts as wrong (no miss sound, no wobble) nor lands on the puzzle that follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/activities/sums/sum_activit_manager.h"
#include "game/core/registry/activity_registry.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace {

using engine::GameObject;
using game::ActivityID;
using testing_support::SceneHarness;

struct Row {
  ActivityID id;
  int level;
  /// The right answer on show, once the puzzle takes taps.
  std::function<GameObject*(SceneHarness&)> right;
  /// How far the level has come: changes with every right answer.
  std::function<int(SceneHarness&)> progress;
};

const Row ROWS[] = {
    {ActivityID::BLOCKS, 1,
     [](SceneHarness& h) {
       return h.world()
           .FindObjectOfType<game::BlocksActivityManager>()
           ->correctSolution()
           ->parent();
     },
     [](SceneHarness& h) {
       return h.world().FindObjectOfType<game::BlocksActivityManager>()->stagesLeft();
     }},
    {ActivityID::SUM, 1,
     [](SceneHarness& h) {
       return h.world().FindObjectOfType<game::SumActivitManager>()->correctAnswer();
     },
     [](SceneHarness& h) {
       return h.world().FindObjectOfType<game::SumActivitManager>()->stagesLeft();
     }},
    {ActivityID::FIND_ODD, 1,
     [](SceneHarness& h) -> GameObject* {
       for (game::ImageData* image : h.world().FindObjectOfType<game::PlayPanelManager>()->Images())
         if (image->isOdd) return &image->gameObject();
       return nullptr;
     },
     [](SceneHarness& h) {
       const auto* panel = h.world().FindObjectOfType<game::PlayPanelManager>();
       return 2 * panel->currPuzzleInLevel() + (panel->gamePaused() ? 1 : 0);
     }},
    {ActivityID::MATH_MAZE, 0,
     [](SceneHarness& h) -> GameObject* {
       auto* maze = h.world().FindObjectOfType<game::MathMazeManager>();
       if (!h.RunUntil([&] { return maze->goal() != nullptr; }, 2)) return nullptr;
       for (const auto& child : maze->mazePanel->children())
         if (auto* tile = child->GetComponent<game::MazeNumber>();
             tile && tile->IsPartOfMaze() && tile->GetNumber() == maze->lastNumberClicked() + 1)
           return child.get();
       return nullptr;
     },
     [](SceneHarness& h) {
       return h.world().FindObjectOfType<game::MathMazeManager>()->lastNumberClicked();
     }},
};

class QuickSecondTap : public play_test::PlayShellTest,
                       public ::testing::WithParamInterface<Row> {};

TEST_P(QuickSecondTap, AfterARightAnswerIsIgnoredUntilTheNextPuzzleIsShown) {
  const Row& row = GetParam();
  engine::Random::Seed(20270103);
  PickActivity(row.id, row.level, false);
  const game::ActivityDescriptor* entry = game::FindPlayableActivity(row.id);
  ASSERT_NE(entry, nullptr);
  LoadPanelScene(row.id, entry->buildPanel, [](GameObject&) {});
  h.StepSeconds(1.5);
  GameObject* right = row.right(h);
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

INSTANTIATE_TEST_SUITE_P(TapActivities, QuickSecondTap, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return std::string(game::ActivityIDName(info.param.id));
                         });

}  // namespace
