#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"

#include "game/activities/kit/record_at_level.h"
#include "game/activities/vertical_puzzle/strip_row_rules.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_names.h"

namespace game {

std::vector<std::string> VerticalPuzzleLevelPictures(engine::World&, const ActivityData& record,
                                                     int level) {
  const std::string picture =
      RecordAtLevel<VerticalPuzzleData>(record, level).GetCurrentPuzzleName();
  std::vector<std::string> pictures;
  for (int strip = 0; strip < VERTICAL_PUZZLE_STRIPS; ++strip)
    pictures.push_back(VerticalStripPath(picture, strip));
  return pictures;
}

}  // namespace game
