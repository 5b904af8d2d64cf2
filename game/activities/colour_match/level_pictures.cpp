#include "game/activities/colour_match/colour_match_panel.h"

#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/colour_match/row_order.h"
#include "game/activities/kit/record_at_level.h"

namespace game {

std::vector<std::string> ColourMatchLevelPictures(engine::World&, const ActivityData& record,
                                                  int level) {
  const auto at = RecordAtLevel<ColorMatchActivityData>(record, level);
  const int set = ColorMatchSetOfLevel(level);
  std::vector<std::string> pictures;
  for (int pair = 0; pair < at.GetLevelImagesNum(); ++pair)
    for (const char* row : {COLOR_MATCH_TOP_ROW, COLOR_MATCH_BOTTOM_ROW})
      pictures.push_back(ColorMatchPicturePath(set, row, pair));
  return pictures;
}

}  // namespace game
