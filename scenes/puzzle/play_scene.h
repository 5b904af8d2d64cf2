#pragma once

#include <span>

#include "scenes/puzzle/play_shell.h"

namespace engine {
class World;
}

namespace game {
struct ActivityDescriptor;
}

namespace scenes {

inline constexpr const char* kPlayScene = "PlayScene";

/// The play scene: one hidden panel per playable activity under the play canvas, and around
/// them the shell (star bar, pause button, win and pause dialogs, hint hand, sound player,
/// bubbles). The PlayManager shows the panel of the activity chosen in the menu.
void BuildPlayScene(engine::World& world);

/// The same scene with a panel for each of the given activities only (tests build the scene the
/// game builds, with the activities they play). Returns the shell, its PlayManager's activities
/// filled in.
PlayShell BuildPlaySceneWith(engine::World& world,
                             std::span<const game::ActivityDescriptor> entries);

}  // namespace scenes
