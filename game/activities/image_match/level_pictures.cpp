#include "game/activities/image_match/image_match_panel.h"

#include <algorithm>

#include "game/activities/image_match/image_names.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/activities/kit/record_at_level.h"

namespace game {

std::vector<std::string> ImageMatchLevelPictures(engine::World&, const ActivityData& record,
                                                 int level) {
  auto at = RecordAtLevel<SortImageActivityData>(record, level);
  std::vector<std::string> names = at.GetImagesNamesForLevel();
  // A short table comes round again within one level: each picture is named once.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::string> pictures;
  for (const std::string& name : names) pictures.push_back(ImageMatchPicturePath(name));
  return pictures;
}

}  // namespace game
