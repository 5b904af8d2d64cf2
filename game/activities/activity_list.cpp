#include <vector>

#include "game/activities/activity_panel.h"
#include "game/activities/blocks/blocks_panel.h"
#include "game/activities/crossword/crossword_panel.h"
#include "game/activities/cube/cube_panel.h"
#include "game/activities/memory/memory_panel.h"
#include "game/activities/number_maze/maze_panel.h"
#include "game/activities/shadow/shadow_panel.h"
#include "game/activities/spot_difference/diff_panel.h"
#include "game/activities/square_puzzle/square_puzzle_panel.h"
#include "game/activities/sums/sums_panel.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"

namespace game {

std::span<const ActivityEntry> PlayableActivities() {
  // The menu's tiles, in order. Each finished activity adds its line here.
  static const std::vector<ActivityEntry> playable = {
      {ActivityID::DIFF, "Tiles/spot_difference", &BuildDiffPanel},
      {ActivityID::CROSSWORD, "Tiles/crossword", &BuildCrosswordPanel},
      {ActivityID::MATH_MAZE, "Tiles/number_maze", &BuildMathMazePanel},
      {ActivityID::MEMMORY, "Tiles/memory", &BuildMemoryPanel},
      {ActivityID::BLOCKS, "Tiles/blocks", &BuildBlocksPanel},
      {ActivityID::SUM, "Tiles/sums", &BuildSumsPanel},
      {ActivityID::SHADOW, "Tiles/shadow", &BuildShadowPanel},
      {ActivityID::CUBE, "Tiles/cube", &BuildCubePanel},
      {ActivityID::SQUARE_PUZZLE, "Tiles/square_puzzle", &BuildSquarePuzzlePanel},
      {ActivityID::VERTICAL_PUZZLE, "Tiles/vertical_puzzle", &BuildVerticalPuzzlePanel},
  };
  return playable;
}

const ActivityEntry* FindPlayableActivity(ActivityID id) {
  for (const ActivityEntry& entry : PlayableActivities())
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace game
