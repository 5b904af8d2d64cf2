#pragma once

#include "game/activities/memory/memory_activity_data.h"
#include "game/activities/memory/memory_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The memory cards, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor MEMMORY_ACTIVITY = {
    .id = ActivityID::MEMORY,
    .name = "MEMMORY",
    .storedKey = "memmoryActivityData",
    .storedPlace = StoredPlace::AFTER_MENU_FLAGS,
    .record = RecordTypeOf<MemoryActivityData>(),
    .tilePicture = "Tiles/memory",
    .buildPanel = &BuildMemoryPanel,
    .levelPictures = &MemoryLevelPictures,
};

}  // namespace game
