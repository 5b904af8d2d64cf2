/*
 * Holds the one table that ties each playable activity's id to its menu tile picture and to the
 * function that builds its panel. The table is made on the first call and then stays unchanged
 * until the program ends. Both functions hand out views into it, never copies, so their results
 * can be kept.
 */
#include <vector>

#include "game/activities/activity_panel.h"
#include "game/activities/blocks/blocks_panel.h"
#include "game/activities/colour_match/colour_match_panel.h"
#include "game/activities/crossword/crossword_panel.h"
#include "game/activities/cube/cube_panel.h"
#include "game/activities/find_odd/find_odd_panel.h"
#include "game/activities/image_match/image_match_panel.h"
#include "game/activities/memory/memory_panel.h"
#include "game/activities/number_maze/maze_panel.h"
#include "game/activities/shadow/shadow_panel.h"
#include "game/activities/spot_difference/diff_panel.h"
#include "game/activities/square_puzzle/square_puzzle_panel.h"
#include "game/activities/sums/sums_panel.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"

namespace game {

// The order of the rows is the order callers see, so moving a row moves its tile.
std::span<const ActivityEntry> PlayableActivities() {
  // The menu's tiles, in order: the easiest first, and a kind of play (dragging, tapping,
  // reading) seldom twice in a row, so a child meets something new along the strip.
  static const std::vector<ActivityEntry> playable = {
      {ActivityID::SHADOW, "Tiles/shadow", &BuildShadowPanel},
      {ActivityID::DIFF, "Tiles/spot_difference", &BuildDiffPanel},
      {ActivityID::FIND_ODD, "Tiles/find_odd", &BuildFindTheOddPanel},
      {ActivityID::MATCH, "Tiles/colour_match", &BuildColourMatchPanel},
      {ActivityID::MEMMORY, "Tiles/memory", &BuildMemoryPanel},
      {ActivityID::SQUARE_PUZZLE, "Tiles/square_puzzle", &BuildSquarePuzzlePanel},
      {ActivityID::SUM, "Tiles/sums", &BuildSumsPanel},
      {ActivityID::VERTICAL_PUZZLE, "Tiles/vertical_puzzle", &BuildVerticalPuzzlePanel},
      {ActivityID::BLOCKS, "Tiles/blocks", &BuildBlocksPanel},
      {ActivityID::CUBE, "Tiles/cube", &BuildCubePanel},
      {ActivityID::MATH_MAZE, "Tiles/number_maze", &BuildMathMazePanel},
      {ActivityID::IMAGE_MATCH, "Tiles/image_match", &BuildImageMatchPanel},
      {ActivityID::CROSSWORD, "Tiles/crossword", &BuildCrosswordPanel},
  };
  return playable;
}

// Scans from the front and returns the first match, so an id should have one row only. The loop
// takes entries by reference: the returned address points into the static table, not at a loop
// variable.
const ActivityEntry* FindPlayableActivity(ActivityID id) {
  for (const ActivityEntry& entry : PlayableActivities())
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace game
