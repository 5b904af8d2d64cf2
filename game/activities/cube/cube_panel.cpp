#include "game/activities/cube/cube_panel.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/panel_root.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

constexpr const char* TILE_PICTURE = "CubeActivity/tile";
constexpr const char* ADVANCE_SOUND = "CubeActivity/advance";

// The cube seen from its front corner: edges of EDGE canvas units, the corner where the three
// faces meet at FRONT_CORNER. The face pictures are drawn with the same proportions.
constexpr float EDGE = 200;
constexpr Vec2 FRONT_CORNER{0, 70};
const float HALF_WIDTH = EDGE * std::sqrt(3.0f) / 2;  // across one side face
constexpr float RISE = EDGE / 2;                      // a side face's slant edge climbs this much

// The tiles: a row under the cube, each a little bigger than a fingertip needs.
constexpr Vec2 TILES_AT{0, -265};
constexpr Vec2 TILES_SIZE{760, 200};
constexpr float TILE_SIDE = 200;
constexpr float TILE_SPACING = 60;
constexpr float PIECE_SHARE = 0.92f;  // of the tile, leaving its rim clear

struct FaceRect {
  const char* name;
  Vec2 at, size;
};

// Where each face's picture lies, left, top, right: the rectangles around the parallelograms.
std::array<FaceRect, 3> FaceRects() {
  const Vec2 side{HALF_WIDTH, EDGE + RISE};
  const float sideMiddle = FRONT_CORNER.y - (EDGE - RISE) / 2;
  return {{{"LeftFace", {-HALF_WIDTH / 2, sideMiddle}, side},
           {"TopFace", {0, FRONT_CORNER.y + RISE}, {2 * HALF_WIDTH, 2 * RISE}},
           {"RightFace", {HALF_WIDTH / 2, sideMiddle}, side}}};
}

GameObject& BuildCube(engine::World& world, engine::Transform& panel) {
  GameObject& cube = Fill(world, "Cube", panel);
  for (const FaceRect& rect : FaceRects()) {
    GameObject& face = Box(world, rect.name, cube.transform(), rect.at, rect.size);
    auto& image = face.AddComponent<engine::Image>();
    // The rectangles overlap near the middle edges: the colliders, which follow the painted
    // face, decide where a piece lands, not the pictures' rectangles.
    image.raycastTarget = false;
    auto& shape = face.AddComponent<engine::ShapeCollider2D>();
    shape.area = engine::RectOf(face)->rect();
  }
  return cube;
}

GameObject& BuildTile(engine::World& world, engine::Transform& row, int index) {
  GameObject& tile =
      Box(world, "Tile" + std::to_string(index), row, {0, 0}, {TILE_SIDE, TILE_SIDE});
  Picture(tile, TILE_PICTURE, Fit::Stretch).raycastTarget = false;
  GameObject& piece = Box(world, "Piece", tile.transform(), {0, 0},
                          {TILE_SIDE * PIECE_SHARE, TILE_SIDE * PIECE_SHARE});
  piece.AddComponent<engine::Image>().preserveAspect = true;
  // Its own canvas, so the held piece can be drawn above the cube.
  piece.AddComponent<engine::Canvas>();
  piece.AddComponent<DragPiece>().heldSortingOrder = CubeActivityManager::HELD_SORTING_ORDER;
  piece.AddComponent<CubeSolutionImageHandler>();
  return tile;
}

GameObject& BuildTiles(engine::World& world, engine::Transform& panel) {
  GameObject& row = Box(world, "Solutions", panel, TILES_AT, TILES_SIZE);
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = TILE_SPACING;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  for (int i = 0; i < 3; ++i) BuildTile(world, row.transform(), i);
  return row;
}

}  // namespace

GameObject& BuildCubePanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<CubeActivityManager>(context, "CubePanel");
  engine::Transform& panel = manager.transform();
  // The star bar came first; the cube is the manager's first child of its own pieces.
  manager.cube = &BuildCube(world, panel);
  manager._solutionsPanel = &BuildTiles(world, panel);
  manager._audioSource = &manager.gameObject().AddComponent<engine::AudioSource>();
  manager._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  manager.bursts = BuildFeedbackBursts(context, panel);
  return manager.gameObject();
}

}  // namespace game
