#pragma once

#include "game/activities/blocks/blocks_activity_data.h"
#include "game/activities/blocks/blocks_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The blocks, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor BLOCKS_ACTIVITY = {
    .id = ActivityID::BLOCKS,
    .name = "BLOCKS",
    .storedKey = "blocksActivityData",
    .record = RecordTypeOf<BlocksActivityData>(),
    .tilePicture = "Tiles/blocks",
    .buildPanel = &BuildBlocksPanel,
    .levelPictures = &BlocksLevelPictures,
};

}  // namespace game
