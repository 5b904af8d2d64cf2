#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

/// The card pictures of a memory level as resource paths, one per pair (MemoryPictureNames
/// under the colour-match folder). A level past the fixed table draws its pictures at random:
/// planning draws them ahead of the level's build, so they can be decoded first, and the build
/// takes that draw (or draws afresh when none was planned).
std::vector<std::string> PlanMemoryPictures(engine::World& world, int level);
std::vector<std::string> TakeMemoryPictures(engine::World& world, int level);

}  // namespace game
