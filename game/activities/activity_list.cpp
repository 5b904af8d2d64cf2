#include <vector>

#include "game/activities/activity_panel.h"
#include "game/activities/blocks/blocks_panel.h"
#include "game/activities/colour_match/colour_match_panel.h"
#include "game/activities/crossword/crossword_panel.h"
#include "game/activities/cube/cube_panel.h"
#include "game/activities/find_odd/find_odd_panel.h"
#include "game/activities/image_match/image_match_panel.h"
#include "game/activities/level_pictures_of.h"
#include "game/activities/memory/memory_panel.h"
#include "game/activities/number_maze/maze_panel.h"
#include "game/activities/shadow/shadow_panel.h"
#include "game/activities/spot_difference/diff_panel.h"
#include "game/activities/square_puzzle/square_puzzle_panel.h"
#include "game/activities/sums/sums_panel.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"

namespace game {

std::span<const ActivityEntry> PlayableActivities() {
  // The menu's tiles, in order: the easiest first, and a kind of play (dragging, tapping,
  // reading) seldom twice in a row, so a child meets something new along the strip.
  static const std::vector<ActivityEntry> playable = {
      {ActivityID::SHADOW, "Tiles/shadow", &BuildShadowPanel, &ShadowLevelPictures},
      {ActivityID::DIFF, "Tiles/spot_difference", &BuildDiffPanel, &DiffLevelPictures},
      {ActivityID::FIND_ODD, "Tiles/find_odd", &BuildFindTheOddPanel, &FindTheOddLevelPictures},
      {ActivityID::MATCH, "Tiles/colour_match", &BuildColourMatchPanel, &ColourMatchLevelPictures},
      {ActivityID::MEMMORY, "Tiles/memory", &BuildMemoryPanel, &MemoryLevelPictures},
      {ActivityID::SQUARE_PUZZLE, "Tiles/square_puzzle", &BuildSquarePuzzlePanel,
       &SquarePuzzleLevelPictures},
      {ActivityID::SUM, "Tiles/sums", &BuildSumsPanel, &SumsLevelPictures},
      {ActivityID::VERTICAL_PUZZLE, "Tiles/vertical_puzzle", &BuildVerticalPuzzlePanel,
       &VerticalPuzzleLevelPictures},
      {ActivityID::BLOCKS, "Tiles/blocks", &BuildBlocksPanel, &BlocksLevelPictures},
      {ActivityID::CUBE, "Tiles/cube", &BuildCubePanel, &CubeLevelPictures},
      {ActivityID::MATH_MAZE, "Tiles/number_maze", &BuildMathMazePanel, &MathMazeLevelPictures},
      {ActivityID::IMAGE_MATCH, "Tiles/image_match", &BuildImageMatchPanel,
       &ImageMatchLevelPictures},
      {ActivityID::CROSSWORD, "Tiles/crossword", &BuildCrosswordPanel, &CrosswordLevelPictures},
  };
  return playable;
}

const ActivityEntry* FindPlayableActivity(ActivityID id) {
  for (const ActivityEntry& entry : PlayableActivities())
    if (entry.id == id) return &entry;
  return nullptr;
}

void DeclareLevelPicturesOf(engine::World& world, std::span<const ActivityEntry> activities) {
  for (const ActivityEntry& entry : activities)
    DeclareLevelPictures(world, entry.id, entry.levelPictures);
}

}  // namespace game
