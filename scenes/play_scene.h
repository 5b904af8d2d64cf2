#pragma once

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kPlayScene = "PlayScene";

/// The play scene: one hidden panel per playable activity under the play canvas, and around
/// them the shell (star bar, pause button, win and pause dialogs, hint hand, sound player,
/// bubbles). The PlayManager shows the panel of the activity chosen in the menu.
void BuildPlayScene(engine::World& world);

}  // namespace scenes
