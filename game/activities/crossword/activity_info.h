#pragma once

#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/crossword/crossword_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The word search, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor CROSSWORD_ACTIVITY = {
    .id = ActivityID::CROSSWORD,
    .name = "CROSSWORD",
    .storedKey = "crosswordActivityData",
    .record = RecordTypeOf<CrosswordActivityData>(),
    .tilePicture = "Tiles/crossword",
    .buildPanel = &BuildCrosswordPanel,
    .levelPictures = &CrosswordLevelPictures,
};

}  // namespace game
