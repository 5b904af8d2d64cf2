#pragma once

#include "game/activities/image_match/image_match_panel.h"
#include "game/activities/image_match/sort_image_activity_data.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The image match, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor IMAGE_MATCH_ACTIVITY = {
    .id = ActivityID::IMAGE_MATCH,
    .name = "IMAGE_MATCH",
    .storedKey = "sortImageActivityData",
    .record = RecordTypeOf<SortImageActivityData>(),
    .tilePicture = "Tiles/image_match",
    .buildPanel = &BuildImageMatchPanel,
    .levelPictures = &ImageMatchLevelPictures,
};

}  // namespace game
