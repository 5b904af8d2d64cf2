#include "game/activities/cube/cube_deal.h"

#include <vector>

#include "engine/core/random.h"
#include "game/activities/kit/deals_ahead.h"

namespace game {

namespace {

constexpr const char* FOLDER = "CubeActivity/";

struct FaceNames {
  const char* outline;
  const char* finished;
  const char* object;
};

// By face: left, top, right.
constexpr FaceNames FACE_NAMES[3] = {
    {"l_shadow_", "left_", "object_left_"},
    {"t_shadow_", "top_", "object_top_"},
    {"r_shadow_", "right_", "object_right_"},
};

// The enum value is the row index, so FACE_NAMES must keep the order of CubeFace.
const FaceNames& NamesOf(CubeFace face) {
  return FACE_NAMES[static_cast<std::size_t>(face)];
}

int DrawPicture(engine::Random& random) {
  return random.Range(CUBE_MIN_PICTURE, CUBE_MAX_PICTURE + 1);
}

}  // namespace

CubeDeal DealCube(engine::Random& random) {
  CubeDeal deal;
  // Drawn left, right, top, as the faces have always been dealt.
  const int left = DrawPicture(random), right = DrawPicture(random), top = DrawPicture(random);
  deal.pictures = {left, top, right};
  std::vector<CubeFace> faces = {CubeFace::Left, CubeFace::Top, CubeFace::Right};
  for (CubeFace& tile : deal.tiles) {
    const int pick = random.Range(0, static_cast<int>(faces.size()));
    tile = faces[static_cast<std::size_t>(pick)];
    faces.erase(faces.begin() + pick);
  }
  return deal;
}

const CubeDeal& PlanCubeDeal(engine::World& world, int level) {
  return DealsAhead<CubeDeal>::Of(world).Plan(level, [&world] { return DealCube(world.random()); });
}

CubeDeal TakeCubeDeal(engine::World& world, int level) {
  return DealsAhead<CubeDeal>::Of(world).Take(level, [&world] { return DealCube(world.random()); });
}

std::vector<std::string> CubeDealPictures(const CubeDeal& deal) {
  std::vector<std::string> pictures;
  for (const CubeFace face : {CubeFace::Left, CubeFace::Top, CubeFace::Right}) {
    const int picture = deal.PictureOf(face);
    pictures.push_back(CubeOutlinePath(face, picture));
    pictures.push_back(CubeObjectPath(face, picture));
    pictures.push_back(CubeFinishedPath(face, picture));
  }
  return pictures;
}

// Face Top with picture 7 gives "CubeActivity/t_shadow_7"; the number is not padded with zeros.
std::string CubeOutlinePath(CubeFace face, int picture) {
  return FOLDER + std::string(NamesOf(face).outline) + std::to_string(picture);
}

std::string CubeFinishedPath(CubeFace face, int picture) {
  return FOLDER + std::string(NamesOf(face).finished) + std::to_string(picture);
}

std::string CubeObjectPath(CubeFace face, int picture) {
  return FOLDER + std::string(NamesOf(face).object) + std::to_string(picture);
}

}  // namespace game
