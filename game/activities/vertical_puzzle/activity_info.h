#pragma once

#include "game/activities/vertical_puzzle/vertical_puzzle_data.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The strip puzzle, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor VERTICAL_PUZZLE_ACTIVITY = {
    .id = ActivityID::VERTICAL_PUZZLE,
    .name = "VERTICAL_PUZZLE",
    .storedKey = "verticalPuzzleData",
    .record = RecordTypeOf<VerticalPuzzleData>(),
    .tilePicture = "Tiles/vertical_puzzle",
    .buildPanel = &BuildVerticalPuzzlePanel,
    .levelPictures = &VerticalPuzzleLevelPictures,
};

}  // namespace game
