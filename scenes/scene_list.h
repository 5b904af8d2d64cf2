#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

/// Registers every scene of the game with the world, by its name.
void RegisterAll(engine::World& world);

/// The names of the game's scenes, in the order they are registered.
std::vector<std::string> SceneNames();

/// The scene the game opens on.
inline constexpr const char* kFirstScene = "FirstPageScene";

}  // namespace scenes
