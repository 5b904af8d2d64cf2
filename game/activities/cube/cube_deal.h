#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace engine {
class World;
}

namespace game {

/// The three faces of the cube seen from its corner, in the order the cube holds them.
enum class CubeFace { Left = 0, Top = 1, Right = 2 };

inline constexpr int CUBE_MIN_PICTURE = 1;
inline constexpr int CUBE_MAX_PICTURE = 15;

/// One cube: the picture number of each face, and which face the piece on each of the three
/// tiles belongs to. Two faces may show the same number; each piece still fits its own face
/// only, since the pieces come in their face's slant.
struct CubeDeal {
  std::array<int, 3> pictures{};  // by face: left, top, right
  std::array<CubeFace, 3> tiles{CubeFace::Left, CubeFace::Top, CubeFace::Right};

  int PictureOf(CubeFace face) const { return pictures[static_cast<std::size_t>(face)]; }
};

/// A fresh cube: each face's number drawn on its own from CUBE_MIN_PICTURE to
/// CUBE_MAX_PICTURE, the three faces dealt onto the tiles in a random order.
CubeDeal DealCube(engine::Random& random);

/// The cube of `level`, drawn ahead of the level's build so its pictures can be decoded first;
/// the build takes it with TakeCubeDeal (or a fresh cube when none was drawn ahead).
const CubeDeal& PlanCubeDeal(engine::World& world, int level);
CubeDeal TakeCubeDeal(engine::World& world, int level);

/// Every picture the cube shows: each face's outline, its loose piece and its finished face.
std::vector<std::string> CubeDealPictures(const CubeDeal& deal);

/// Resource paths of a face's pictures under "CubeActivity/": the dark outline the face shows
/// while unsolved, the finished face, and the loose piece on a tile.
std::string CubeOutlinePath(CubeFace face, int picture);
std::string CubeFinishedPath(CubeFace face, int picture);
std::string CubeObjectPath(CubeFace face, int picture);

}  // namespace game
