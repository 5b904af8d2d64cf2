#pragma once

#include "game/activities/sums/sum_activity_data.h"
#include "game/activities/sums/sums_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The sums, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor SUM_ACTIVITY = {
    .id = ActivityID::SUM,
    .name = "SUM",
    .storedKey = "sumActivityData",
    .record = RecordTypeOf<SumActivityData>(),
    .tilePicture = "Tiles/sums",
    .buildPanel = &BuildSumsPanel,
    .levelPictures = &SumsLevelPictures,
};

}  // namespace game
