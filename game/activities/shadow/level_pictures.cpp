#include "game/activities/shadow/shadow_panel.h"

#include "game/activities/kit/record_at_level.h"
#include "game/activities/shadow/shadow_data.h"
#include "game/activities/shadow/shadow_stage.h"

namespace game {

std::vector<std::string> ShadowLevelPictures(engine::World&, const ActivityData& record,
                                             int level) {
  // Each stage is dealt when the one before is done, from a dozen pictures: all of them.
  const auto at = RecordAtLevel<ShadowData>(record, level);
  std::vector<std::string> pictures;
  for (int picture = 1; picture <= at.GetNumImages(); ++picture) {
    pictures.push_back(ShadowPicturePath(picture));
    pictures.push_back(ShadowOutlinePath(picture));
  }
  return pictures;
}

}  // namespace game
