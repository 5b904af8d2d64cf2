#pragma once

#include "game/activities/shadow/shadow_data.h"
#include "game/activities/shadow/shadow_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The shadow match, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor SHADOW_ACTIVITY = {
    .id = ActivityID::SHADOW,
    .name = "SHADOW",
    .storedKey = "shadowData",
    .record = RecordTypeOf<ShadowData>(),
    .tilePicture = "Tiles/shadow",
    .buildPanel = &BuildShadowPanel,
    .levelPictures = &ShadowLevelPictures,
};

}  // namespace game
