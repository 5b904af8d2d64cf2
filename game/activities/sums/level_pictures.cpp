#include "game/activities/sums/sums_panel.h"

#include "game/activities/sums/sum_colors.h"

namespace game {

std::vector<std::string> SumsLevelPictures(engine::World&, const ActivityData&, int) {
  // Each sum is drawn when the one before is solved, from sixteen small pictures: all of them.
  std::vector<std::string> pictures;
  for (const int quarter : {TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT})
    for (const std::string_view name : SumQuarterNames(quarter))
      pictures.push_back(SumPicturePath(name));
  return pictures;
}

}  // namespace game
