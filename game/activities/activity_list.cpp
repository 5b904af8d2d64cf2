#include "game/activities/blocks/activity_info.h"
#include "game/activities/colour_match/activity_info.h"
#include "game/activities/crossword/activity_info.h"
#include "game/activities/cube/activity_info.h"
#include "game/activities/find_odd/activity_info.h"
#include "game/activities/image_match/activity_info.h"
#include "game/activities/memory/activity_info.h"
#include "game/activities/number_maze/activity_info.h"
#include "game/activities/shadow/activity_info.h"
#include "game/activities/spot_difference/activity_info.h"
#include "game/activities/square_puzzle/activity_info.h"
#include "game/activities/sums/activity_info.h"
#include "game/activities/vertical_puzzle/activity_info.h"
#include "game/core/registry/activity_registry.h"

namespace game {

// The one list of the program's activities, and the one file that includes their folders.
std::span<const ActivityDescriptor> BuiltInActivities() {
  // The menu's tiles, in order: the easiest first, and a kind of play (dragging, tapping,
  // reading) seldom twice in a row, so a child meets something new along the strip.
  static constexpr ActivityDescriptor builtIn[] = {
      SHADOW_ACTIVITY,    DIFF_ACTIVITY,          FIND_ODD_ACTIVITY,  MATCH_ACTIVITY,
      MEMMORY_ACTIVITY,   SQUARE_PUZZLE_ACTIVITY, SUM_ACTIVITY,       VERTICAL_PUZZLE_ACTIVITY,
      BLOCKS_ACTIVITY,    CUBE_ACTIVITY,          MATH_MAZE_ACTIVITY, IMAGE_MATCH_ACTIVITY,
      CROSSWORD_ACTIVITY,
  };
  return builtIn;
}

}  // namespace game
