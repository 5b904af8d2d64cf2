#pragma once

#include "game/activities/spot_difference/diff_activity_data.h"
#include "game/activities/spot_difference/diff_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The spot the difference, as the activity list hands it to the record, the menu and the play
/// scene.
inline constexpr ActivityDescriptor DIFF_ACTIVITY = {
    .id = ActivityID::DIFF,
    .name = "DIFF",
    .storedKey = "diffActivityData",
    .record = RecordTypeOf<DiffActivityData>(),
    .tilePicture = "Tiles/spot_difference",
    .buildPanel = &BuildDiffPanel,
    .levelPictures = &DiffLevelPictures,
};

}  // namespace game
