#pragma once

#include "game/activities/find_odd/find_odd_panel.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The find the odd one, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor FIND_ODD_ACTIVITY = {
    .id = ActivityID::FIND_ODD,
    .name = "FIND_ODD",
    .storedKey = "findTheOddData",
    .record = RecordTypeOf<FindTheOddData>(),
    .tilePicture = "Tiles/find_odd",
    .buildPanel = &BuildFindTheOddPanel,
    .levelPictures = &FindTheOddLevelPictures,
};

}  // namespace game
