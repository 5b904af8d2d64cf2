#pragma once

#include "game/activities/square_puzzle/square_puzzle_data.h"
#include "game/activities/square_puzzle/square_puzzle_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The square puzzle, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor SQUARE_PUZZLE_ACTIVITY = {
    .id = ActivityID::SQUARE_PUZZLE,
    .name = "SQUARE_PUZZLE",
    .storedKey = "squarePuzzleData",
    .record = RecordTypeOf<SquarePuzzleData>(),
    .tilePicture = "Tiles/square_puzzle",
    .buildPanel = &BuildSquarePuzzlePanel,
    .levelPictures = &SquarePuzzleLevelPictures,
};

}  // namespace game
