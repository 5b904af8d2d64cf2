#include "tests/support/right_moves.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/colour_match/match_color_activity.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/play_panel_manager.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/memory/memmory_card_handler.h"
#include "game/activities/memory/memmory_game_manager.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/activities/shadow/shadow_activity_manager.h"
#include "game/activities/shadow/shadow_pieces.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "game/activities/sums/sum_activit_manager.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/vertical_piece_hanlder.h"
#include "tests/support/layout_audit.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

namespace {

using engine::GameObject;
using engine::Rect;
using game::ActivityID;
using Moves = std::vector<RightMove>;

Rect On(SceneHarness& h, const GameObject& object) {
  return ScreenRectOf(h.world(), object);
}

void Tap(SceneHarness& h, Moves& moves, const GameObject* target) {
  if (target && target->activeInHierarchy()) moves.push_back({On(h, *target), std::nullopt});
}

void Drag(SceneHarness& h, Moves& moves, const GameObject* piece, const GameObject* onto) {
  if (piece && onto && piece->activeInHierarchy()) moves.push_back({On(h, *piece), On(h, *onto)});
}

template <class Manager>
Manager* Shown(SceneHarness& h) {
  return h.world().FindObjectOfType<Manager>();
}

// Each difference not found yet, on either picture.
Moves Diff(SceneHarness& h) {
  Moves moves;
  auto* panel = Shown<game::DiffCanvasManager>(h);
  const game::DiffActivityManager* level = panel ? panel->activeManager() : nullptr;
  if (!level) return moves;
  for (std::size_t i = 0; i < level->leftDifferences.size(); ++i) {
    const std::vector<int>& found = level->discoveredIndexes();
    if (std::count(found.begin(), found.end(), static_cast<int>(i)) > 0) continue;
    Tap(h, moves, level->leftDifferences[i].Get());
    if (i < level->rightDifferences.size()) Tap(h, moves, level->rightDifferences[i].Get());
  }
  return moves;
}

// Tracing a word left: from the cell of its first letter to that of its last, either way.
Moves Crossword(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::CrosswordManager>(h);
  if (!manager) return moves;
  const std::vector<game::CrosswordLetterHandler*> cells = manager->LetterCells();
  const int dim = manager->dim();
  if (static_cast<int>(cells.size()) < dim * dim) return moves;  // the grid is not laid yet
  for (const std::string& word : manager->words()) {
    const int length = static_cast<int>(word.size());
    for (int start = 0; start < dim * dim; ++start)
      for (const int step : {1, dim, -1, -dim}) {
        const int end = start + step * (length - 1);
        if (end < 0 || end >= dim * dim) continue;
        if ((step == 1 || step == -1) && start / dim != end / dim) continue;
        bool spelled = true;
        for (int i = 0; i < length && spelled; ++i) {
          const game::CrosswordLetterHandler* cell =
              cells[static_cast<std::size_t>(start + step * i)];
          spelled = cell && cell->Letter() == word.substr(static_cast<std::size_t>(i), 1);
        }
        if (spelled)
          Drag(h, moves, &cells[static_cast<std::size_t>(start)]->gameObject(),
               &cells[static_cast<std::size_t>(end)]->gameObject());
      }
  }
  return moves;
}

// The path's tile after the last one tapped.
Moves MathMaze(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::MathMazeManager>(h);
  if (!manager || !manager->mazePanel) return moves;
  for (const auto& child : manager->mazePanel->children())
    if (const auto* tile = child->GetComponent<game::MazeNumber>();
        tile && tile->IsPartOfMaze() && tile->GetNumber() == manager->lastNumberClicked() + 1)
      Tap(h, moves, child.get());
  return moves;
}

// Any card not yet matched: a first card of a turn is never wrong.
Moves Memory(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::MemmoryGameManager>(h);
  if (!manager || !manager->currGamePanel()) return moves;
  for (const auto& child : manager->currGamePanel()->children())
    if (child->GetComponent<game::MemmoryCardHandler>()) Tap(h, moves, child.get());
  return moves;
}

// A piece still in the tray onto its own cell.
Moves SquarePuzzle(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::SquarePuzzleManager>(h);
  if (!manager) return moves;
  const std::vector<game::CellHandler*> cells = manager->Cells();
  for (const game::ChoiceImageHandler* slot : manager->Slots())
    for (const game::CellHandler* cell : cells)
      if (slot && cell && cell->index == slot->index)
        Drag(h, moves, &slot->gameObject(), &cell->gameObject());
  return moves;
}

// A strip out of its slot onto the strip standing in that slot now.
Moves VerticalPuzzle(SceneHarness& h) {
  Moves moves;
  const auto* row = Shown<game::PuzzlePanelManager>(h);
  if (!row) return moves;
  for (const auto& mine : row->pieces())
    for (const auto& there : row->pieces())
      if (mine && there && mine != there && there->num == mine->index)
        Drag(h, moves, &mine->gameObject(), &there->gameObject());
  return moves;
}

// A picture not matched yet onto its own shadow.
Moves Shadow(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::ShadowActivityManager>(h);
  if (!manager) return moves;
  const std::vector<game::ShadowActivityImage*> shadows = manager->Shadows();
  for (const game::ShadowImageData* picture : manager->Pictures())
    for (const game::ShadowActivityImage* shadow : shadows)
      if (!picture->matched && shadow->index == picture->index)
        Drag(h, moves, &picture->gameObject(), &shadow->gameObject());
  return moves;
}

// A piece still on its tile onto its own face.
Moves Cube(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::CubeActivityManager>(h);
  if (!manager) return moves;
  for (const game::CubeSolutionImageHandler* piece : manager->Pieces())
    if (const engine::Image* face = manager->FaceImage(piece->face))
      Drag(h, moves, &piece->gameObject(), &face->gameObject());
  return moves;
}

Moves Blocks(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::BlocksActivityManager>(h);
  const GameObject* right = manager ? manager->correctSolution() : nullptr;
  if (right && manager->stagesLeft() > 0) Tap(h, moves, right->parent());
  return moves;
}

Moves Sums(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::SumActivitManager>(h);
  if (manager && manager->stagesLeft() > 0) Tap(h, moves, manager->correctAnswer());
  return moves;
}

Moves FindOdd(SceneHarness& h) {
  Moves moves;
  const auto* panel = Shown<game::PlayPanelManager>(h);
  if (!panel || panel->gamePaused()) return moves;
  for (const game::ImageData* image : panel->Images())
    if (image->isOdd) Tap(h, moves, &image->gameObject());
  return moves;
}

// A bottom picture onto its partner of the same name in the top row.
Moves ColourMatch(SceneHarness& h) {
  Moves moves;
  const auto* manager = Shown<game::MatchColorActivity>(h);
  if (!manager || !manager->bottomPanel || !manager->topPanel) return moves;
  for (const auto& piece : manager->bottomPanel->children())
    for (const auto& partner : manager->topPanel->children())
      if (partner->name == piece->name) Drag(h, moves, piece.get(), partner.get());
  return moves;
}

// A picture whose twin is still out, or already in the machine, into the machine. A picture the
// demonstration carries counts from where it was picked up.
Moves ImageMatch(SceneHarness& h) {
  Moves moves;
  const auto* canvas = Shown<game::ImageMatchCanvas>(h);
  const game::LoadPanelHandler* machine = canvas ? canvas->loadPanelHandler.Get() : nullptr;
  if (!machine) return moves;
  const std::vector<game::ObjectHandler*> pictures = canvas->Pictures();
  for (const game::ObjectHandler* picture : pictures) {
    const bool paired =
        std::count_if(pictures.begin(), pictures.end(),
                      [&](const auto* other) { return other->name == picture->name; }) > 1 ||
        !machine->objects().empty();
    if (!paired) continue;
    Drag(h, moves, &picture->gameObject(), &machine->gameObject());
    GameObject& carried = const_cast<GameObject&>(picture->gameObject());
    const engine::Canvas* on = carried.GetComponentInParent<engine::Canvas>();
    if (!on || !engine::Tween::IsTweening(carried)) continue;
    Rect from = moves.back().from;
    const engine::Vec2 shift = on->WorldToScreenPoint(picture->initialPosition) -
                               on->WorldToScreenPoint(carried.transform().position());
    from.x += shift.x;
    from.y += shift.y;
    moves.back().from = from;
  }
  return moves;
}

struct Entry {
  ActivityID id;
  Moves (*moves)(SceneHarness&);
};

// clang-format off
constexpr Entry MOVES[] = {
    {ActivityID::DIFF, &Diff},
    {ActivityID::CROSSWORD, &Crossword},
    {ActivityID::MATH_MAZE, &MathMaze},
    {ActivityID::MEMMORY, &Memory},
    {ActivityID::SQUARE_PUZZLE, &SquarePuzzle},
    {ActivityID::VERTICAL_PUZZLE, &VerticalPuzzle},
    {ActivityID::SHADOW, &Shadow},
    {ActivityID::CUBE, &Cube},
    {ActivityID::BLOCKS, &Blocks},
    {ActivityID::SUM, &Sums},
    {ActivityID::FIND_ODD, &FindOdd},
    {ActivityID::MATCH, &ColourMatch},
    {ActivityID::IMAGE_MATCH, &ImageMatch},
};
// clang-format on

}  // namespace

std::vector<RightMove> RightMovesNow(SceneHarness& harness, ActivityID id) {
  for (const Entry& entry : MOVES)
    if (entry.id == id) return entry.moves(harness);
  return {};
}

}  // namespace testing_support
