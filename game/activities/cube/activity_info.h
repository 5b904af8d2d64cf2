#pragma once

#include "game/activities/cube/cube_activity_data.h"
#include "game/activities/cube/cube_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The cube faces, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor CUBE_ACTIVITY = {
    .id = ActivityID::CUBE,
    .name = "CUBE",
    .storedKey = "cubeActivityData",
    .record = RecordTypeOf<CubeActivityData>(),
    .tilePicture = "Tiles/cube",
    .buildPanel = &BuildCubePanel,
    .levelPictures = &CubeLevelPictures,
};

}  // namespace game
