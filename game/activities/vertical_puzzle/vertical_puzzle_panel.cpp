#include "game/activities/vertical_puzzle/vertical_puzzle_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/strip_row_rules.h"
#include "game/activities/vertical_puzzle/vertical_piece_handler.h"
#include "game/activities/vertical_puzzle/vertical_puzzle_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

// Layout on the 1280 x 768 reference screen, in canvas units: the row below the star bar, the
// strips side by side so the picture is whole when they stand in order.
constexpr Vec2 ROW_AT{0, -40};
constexpr Vec2 STRIP_SIZE{144, 540};
constexpr float FRAME_MARGIN = 14;
constexpr const char* FRAME_PICTURE = "VerticalPuzzle/frame";
// A thin light edge on each strip, so the child sees where one strip ends and the next begins.
constexpr const char* EDGE_PICTURE = "VerticalPuzzle/strip_edge";

}  // namespace

GameObject& BuildVerticalPuzzlePanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<VerticalPuzzleManager>(context, "VerticalPuzzlePanel");
  engine::Transform& panel = manager.transform();

  const Vec2 rowSize{STRIP_SIZE.x * VERTICAL_PUZZLE_STRIPS, STRIP_SIZE.y};
  Picture(Box(world, "Frame", panel, ROW_AT, rowSize + Vec2{2, 2} * FRAME_MARGIN), FRAME_PICTURE,
          Fit::Stretch)
      .raycastTarget = false;
  GameObject& row = Box(world, "Row", panel, ROW_AT, rowSize);
  auto& rowManager = row.AddComponent<PuzzlePanelManager>();
  rowManager.activity = &manager;
  manager.puzzlePanelManager = &rowManager;
  for (int i = 0; i < VERTICAL_PUZZLE_STRIPS; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) * STRIP_SIZE.x - rowSize.x / 2;
    GameObject& strip =
        Box(world, "Strip" + std::to_string(i), row.transform(), {x, 0}, STRIP_SIZE);
    strip.AddComponent<engine::Image>();
    strip.AddComponent<engine::Canvas>();  // drawn above its neighbours while held
    Picture(Fill(world, "Edge", strip.transform()), EDGE_PICTURE, Fit::Stretch).raycastTarget =
        false;
    strip.AddComponent<DragPiece>();
    strip.AddComponent<VerticalPieceHandler>();
  }
  return manager.gameObject();
}

}  // namespace game
