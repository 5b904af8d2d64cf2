#pragma once

#include "game/activities/colour_match/color_match_activity_data.h"
#include "game/activities/colour_match/colour_match_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The colour match, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor MATCH_ACTIVITY = {
    .id = ActivityID::MATCH,
    .name = "MATCH",
    .storedKey = "colorMatchActivityData",
    .record = RecordTypeOf<ColorMatchActivityData>(),
    .tilePicture = "Tiles/colour_match",
    .buildPanel = &BuildColourMatchPanel,
    .levelPictures = &ColourMatchLevelPictures,
};

}  // namespace game
