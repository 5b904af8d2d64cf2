#pragma once

namespace engine {
class World;
}

namespace scenes {

/// Registers every scene of the game with the world, by its name.
void RegisterAll(engine::World& world);

/// The scene the game opens on.
inline constexpr const char* kFirstScene = "FirstPageScene";

}  // namespace scenes
