#pragma once

#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/number_maze/maze_panel.h"
#include "game/core/registry/activity_descriptor.h"

namespace game {

/// The number maze, as the activity list hands it to the record, the menu and the play scene.
inline constexpr ActivityDescriptor MATH_MAZE_ACTIVITY = {
    .id = ActivityID::MATH_MAZE,
    .name = "MATH_MAZE",
    .storedKey = "mathMazeActivityData",
    .record = RecordTypeOf<MathMazeActivityData>(),
    .tilePicture = "Tiles/number_maze",
    .buildPanel = &BuildMathMazePanel,
    .levelPictures = &MathMazeLevelPictures,
};

}  // namespace game
