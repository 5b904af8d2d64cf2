/*
 * Reads the current level from the contract's record, or 0 without one.
 */
#include "game/activities/kit/activity_manager.h"

#include "game/core/progress/activity_data.h"

namespace game {

int ActivityManager::Level() const {
  const ActivityData* record = contract.record();
  return record ? record->currentLevel : 0;
}

}  // namespace game
