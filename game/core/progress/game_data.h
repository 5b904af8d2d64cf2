#pragma once

#include <array>

#include "game/activities/blocks/blocks_activity_data.h"
#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/cube/cube_activity_data.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/memory/memmory_activity_data.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/shadow/shadow_data.h"
#include "game/activities/spot_difference/diff_activity_data.h"
#include "game/activities/square_puzzle/square_puzzle_data.h"
#include "game/activities/sums/sum_activity_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"
#include "game/core/progress/activity_data.h"
#include "game/core/progress/activity_id.h"

namespace game {

/// The whole progress record: every activity's progress and the flags the menus pass between
/// scenes. Fields are in stored order.
class GameData {
 public:
  ActivityID activeActivityID = ActivityID::DIFF;  ///< the chosen activity; EMPTY when none
  DiffActivityData diffActivityData;
  BlocksActivityData blocksActivityData;
  SumActivityData sumActivityData;
  ColorMatchActivityData colorMatchActivityData;
  CubeActivityData cubeActivityData;
  SortImageActivityData sortImageActivityData;
  CrosswordActivityData crosswordActivityData;
  SquarePuzzleData squarePuzzleData;
  VerticalPuzzleData verticalPuzzleData;
  FindTheOddData findTheOddData;
  ShadowData shadowData;
  MathMazeActivityData mathMazeActivityData;
  /// The activity just played won a level the activity menu has not celebrated yet.
  bool isActiveActivityGainedStras = false;
  bool initialized = false;      ///< true once the record has been loaded
  bool reviewRequested = false;  ///< false after every load
  MemmoryActivityData memmoryActivityData;
  /// The menu's new-activity badges still show; cleared when an activity is first chosen.
  bool showNewBadgesv2 = true;

  /// The record of the activity; any value but BLOCKS..MEMMORY (so also DIFF and EMPTY) gives
  /// the spot-the-difference record.
  ActivityData& GetActivityData(ActivityID activityID);
  const ActivityData& GetActivityData(ActivityID activityID) const;
  /// starCollected of all thirteen records added up (held inside the int range).
  int GetTotalStars() const;
  /// Spends stars from the square-puzzle count when the total covers them; else nothing.
  void DecreaseStarCount(int count);
  void SetActiveActivityGainedStars() { isActiveActivityGainedStras = true; }
  void UnsetActiveActivityGainedStars() { isActiveActivityGainedStras = false; }
  bool IsActiveActivityGainedStars() const { return isActiveActivityGainedStras; }

  /// The thirteen records in ActivityID order, DIFF first.
  std::array<ActivityData*, ACTIVITY_COUNT> Activities();
  std::array<const ActivityData*, ACTIVITY_COUNT> Activities() const;

  /// Stored fields in stored order, for the text writer and reader.
  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor& visitor) {
    visitor.Id("activeActivityID", self.activeActivityID);
    visitor.Record("diffActivityData", self.diffActivityData);
    visitor.Record("blocksActivityData", self.blocksActivityData);
    visitor.Record("sumActivityData", self.sumActivityData);
    visitor.Record("colorMatchActivityData", self.colorMatchActivityData);
    visitor.Record("cubeActivityData", self.cubeActivityData);
    visitor.Record("sortImageActivityData", self.sortImageActivityData);
    visitor.Record("crosswordActivityData", self.crosswordActivityData);
    visitor.Record("squarePuzzleData", self.squarePuzzleData);
    visitor.Record("verticalPuzzleData", self.verticalPuzzleData);
    visitor.Record("findTheOddData", self.findTheOddData);
    visitor.Record("shadowData", self.shadowData);
    visitor.Record("mathMazeActivityData", self.mathMazeActivityData);
    visitor.Bool("isActiveActivityGainedStras", self.isActiveActivityGainedStras);
    visitor.Bool("initialized", self.initialized);
    visitor.Bool("reviewRequested", self.reviewRequested);
    visitor.Record("memmoryActivityData", self.memmoryActivityData);
    visitor.Bool("showNewBadgesv2", self.showNewBadgesv2);
  }
};

}  // namespace game
