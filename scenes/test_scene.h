#pragma once

namespace engine {
class World;
}

namespace scenes {

/// A small scene for trying the engine while the game's own scenes are being built: pictures
/// from the resources, a text label, a particle burst, a trail, a line, a UI button and a sprite
/// that can be dragged with the mouse.
inline constexpr const char* kTestScene = "TestScene";

/// Registers "TestScene" with the world.
void RegisterTestScene(engine::World& world);

}  // namespace scenes
