#pragma once

#include "engine/core/object.h"
#include "game/core/progress/activity_id.h"

namespace engine {
class Text;
}

namespace game {

/// One activity tile of the menu: its activity and the label that shows the activity's next
/// level. The label's parent is the tile.
struct ActivityStageParams {
  ActivityID activityID = ActivityID::EMPTY;
  engine::Ref<engine::Text> stageText;
};

}  // namespace game
