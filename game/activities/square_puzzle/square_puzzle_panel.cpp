#include "game/activities/square_puzzle/square_puzzle_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

// Layout on the 1280 x 768 reference screen, in canvas units: the tray on the left, the board
// on the right, both below the star bar.
constexpr float SIDE = 480;
constexpr Vec2 TRAY_AT{-300, -40}, BOARD_AT{300, -40};
constexpr float SLOT_SHARE = 0.92f;  // of a tray place: a gap between the loose pieces
// How near a piece must come to take its cell: the piece's touch area and the cell's, as
// shares of their sides. A piece touches a cell once it covers about half of it.
constexpr float PIECE_TOUCH_SHARE = 0.3f;
constexpr float CELL_TOUCH_SHARE = 0.5f;
constexpr const char* BOARD_BACK = "SquarePuzzle/board";
constexpr const char* TRAY_BACK = "SquarePuzzle/tray";
constexpr const char* EMPTY_CELL = "SquarePuzzle/empty_cell";

// Where child i of a dim x dim grid of the side sits, row by row from the top left.
Vec2 GridPoint(int dim, int i) {
  const float step = SIDE / static_cast<float>(dim);
  return {(static_cast<float>(i % dim) + 0.5f) * step - SIDE / 2,
          SIDE / 2 - (static_cast<float>(i / dim) + 0.5f) * step};
}

GameObject& BuildBoard(engine::World& world, engine::Transform& panel, int dim) {
  GameObject& board =
      Box(world, "Board" + std::to_string(dim * dim), panel, BOARD_AT, {SIDE, SIDE});
  board.AddComponent<engine::Image>().raycastTarget = false;  // the whole picture, at the end
  const float cellSide = SIDE / static_cast<float>(dim);
  for (int i = 0; i < dim * dim; ++i) {
    GameObject& cell = Box(world, "Cell" + std::to_string(i), board.transform(), GridPoint(dim, i),
                           {cellSide, cellSide});
    cell.AddComponent<engine::Image>().raycastTarget = false;
    cell.AddComponent<engine::BoxCollider2D>().size = Vec2{cellSide, cellSide} * CELL_TOUCH_SHARE;
    cell.AddComponent<CellHandler>().index = i;
  }
  board.SetActive(false);
  return board;
}

GameObject& BuildTray(engine::World& world, engine::Transform& panel, int dim) {
  GameObject& tray = Box(world, "Tray" + std::to_string(dim * dim), panel, TRAY_AT, {SIDE, SIDE});
  const float slotSide = SIDE / static_cast<float>(dim) * SLOT_SHARE;
  for (int i = 0; i < dim * dim; ++i) {
    GameObject& slot = Box(world, "Slot" + std::to_string(i), tray.transform(), GridPoint(dim, i),
                           {slotSide, slotSide});
    slot.AddComponent<engine::Image>();
    slot.AddComponent<engine::Canvas>();  // lifted above the other pieces while held
    auto& touch = slot.AddComponent<engine::BoxCollider2D>();
    touch.size = Vec2{slotSide, slotSide} * PIECE_TOUCH_SHARE;
    touch.isTrigger = true;
    slot.AddComponent<DragPiece>();
    auto& handler = slot.AddComponent<ChoiceImageHandler>();
    handler.piece()->onContact = [&handler](DragPiece&, GameObject& other) {
      if (auto* cell = other.GetComponent<CellHandler>()) cell->OnPieceEntered(handler);
    };
  }
  tray.SetActive(false);
  return tray;
}

}  // namespace

GameObject& BuildSquarePuzzlePanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<SquarePuzzleManager>(context, "SquarePuzzlePanel");
  engine::Transform& panel = manager.transform();

  Picture(Box(world, "TrayBack", panel, TRAY_AT, {SIDE + 24, SIDE + 24}), TRAY_BACK, Fit::Stretch)
      .raycastTarget = false;
  Picture(Box(world, "BoardBack", panel, BOARD_AT, {SIDE + 24, SIDE + 24}), BOARD_BACK,
          Fit::Stretch)
      .raycastTarget = false;
  manager.puzzlePanel9 = &BuildBoard(world, panel, 3);
  manager.puzzlePanel16 = &BuildBoard(world, panel, 4);
  manager.choicePanel9 = &BuildTray(world, panel, 3);
  manager.choicePanel16 = &BuildTray(world, panel, 4);

  GameObject& cellTemplate = engine::CreateUIObject(world, "CellTemplate", &panel);
  Picture(cellTemplate, EMPTY_CELL);
  cellTemplate.SetActive(false);
  manager.cellTemplate = &cellTemplate;

  manager.likeParticles = BuildFeedbackBursts(context, panel);
  return manager.gameObject();
}

}  // namespace game
