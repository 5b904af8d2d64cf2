#include "tests/support/level_solvers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/cube/cube_activity_manager.h"
#include "game/activities/cube/cube_solution_image_handler.h"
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
#include "tests/support/scene_harness.h"

namespace testing_support {

namespace {

using game::ActivityID;

// The manager of the panel on show: hidden panels are not found.
template <class Manager>
Manager* Shown(SceneHarness& h) {
  auto* manager = h.world().FindObjectOfType<Manager>();
  EXPECT_NE(manager, nullptr) << "the activity's panel is not on show";
  return manager;
}

// Spot the difference: one tap on each difference of the left picture.
void SolveDiff(SceneHarness& h) {
  auto* panel = Shown<game::DiffCanvasManager>(h);
  game::DiffActivityManager* level = panel ? panel->activeManager() : nullptr;
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->leftDifferences.empty());
  const std::vector<engine::Ref<engine::GameObject>> spots = level->leftDifferences;
  for (const auto& spot : spots) {
    ASSERT_NE(spot.Get(), nullptr);
    h.Tap(*spot);
  }
}

// The cells that spell the word in reading order along a row or a column, forwards or
// backwards (the grid writes some words last letter first); empty when it is not there.
std::vector<game::CrosswordLetterHandler*> CellsSpelling(const game::CrosswordManager& manager,
                                                         const std::string& word) {
  const std::vector<game::CrosswordLetterHandler*> cells = manager.LetterCells();
  const int dim = manager.dim(), length = static_cast<int>(word.size());
  const auto at = [&](int row, int col) -> game::CrosswordLetterHandler* {
    if (row < 0 || col < 0 || row >= dim || col >= dim) return nullptr;
    return cells[static_cast<std::size_t>(row * dim + col)];
  };
  constexpr int STEPS[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int row = 0; row < dim; ++row)
    for (int col = 0; col < dim; ++col)
      for (const auto& step : STEPS) {
        std::vector<game::CrosswordLetterHandler*> found;
        for (int i = 0; i < length; ++i) {
          game::CrosswordLetterHandler* cell = at(row + step[0] * i, col + step[1] * i);
          if (!cell || cell->Letter() != word.substr(static_cast<std::size_t>(i), 1)) break;
          found.push_back(cell);
        }
        if (static_cast<int>(found.size()) == length) return found;
      }
  return {};
}

// Crossword: a straight drag from the first letter of each word to its last.
void SolveCrossword(SceneHarness& h) {
  auto* manager = Shown<game::CrosswordManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->words().empty());
  const std::vector<std::string> words = manager->words();  // shrinks as words are found
  for (const std::string& word : words) {
    const auto cells = CellsSpelling(*manager, word);
    ASSERT_FALSE(cells.empty()) << "\"" << word << "\" is not in the grid";
    // A few frames per cell, so the pointer passes through every cell on the way.
    h.Drag(h.ScreenPointOf(cells.front()->gameObject()),
           h.ScreenPointOf(cells.back()->gameObject()), 4 * static_cast<int>(cells.size()));
    ASSERT_EQ(std::count(manager->words().begin(), manager->words().end(), word), 0)
        << "tracing \"" << word << "\" did not find it";
  }
}

// Number maze: once the maze is laid out, the path's numbers in counting order, each after the
// character has walked to the one before.
void SolveMathMaze(SceneHarness& h) {
  auto* manager = Shown<game::MathMazeManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(h.RunUntil([&] { return manager->goal() != nullptr; }, 2)) << "the maze is built";
  const auto pathTile = [&](int number) -> game::MazeNumber* {
    for (const auto& child : manager->mazePanel->children())
      if (auto* tile = child->GetComponent<game::MazeNumber>();
          tile && tile->IsPartOfMaze() && tile->GetNumber() == number)
        return tile;
    return nullptr;
  };
  for (int n = manager->grid().firstNumber; n <= manager->grid().lastNumber; ++n) {
    game::MazeNumber* tile = pathTile(n);
    ASSERT_NE(tile, nullptr) << "no tile " << n << " on the path";
    h.Tap(tile->gameObject());
    ASSERT_EQ(manager->lastNumberClicked(), n) << "the tap on " << n << " did not count";
    h.StepSeconds(game::MathMazeManager::WALK_SECONDS + SceneHarness::kFrame);
  }
}

// Memory: each pair in turn, the second card once the first has turned up.
void SolveMemory(SceneHarness& h) {
  using Card = game::MemmoryCardHandler;
  auto* manager = Shown<game::MemmoryGameManager>(h);
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->currGamePanel(), nullptr);
  std::vector<Card*> cards;
  for (const auto& child : manager->currGamePanel()->children())
    if (auto* card = child->GetComponent<Card>()) cards.push_back(card);
  ASSERT_FALSE(cards.empty());
  ASSERT_EQ(cards.size() % 2, 0u);
  for (int pair = 0; pair < static_cast<int>(cards.size()) / 2; ++pair) {
    std::vector<Card*> twins;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(twins),
                 [pair](const Card* c) { return c->name == pair; });
    ASSERT_EQ(twins.size(), 2u) << "pair " << pair;
    h.Tap(twins[0]->gameObject());
    h.StepSeconds(2 * Card::FLIP_TIME + SceneHarness::kFrame);
    h.Tap(twins[1]->gameObject());
    ASSERT_EQ(manager->currPairsFound(), pair + 1) << "pair " << pair << " was not found";
    h.StepSeconds(game::MemmoryGameManager::SHRINK_TIME + SceneHarness::kFrame);
  }
}

// Square puzzle: each piece of the tray dragged onto its own cell.
void SolveSquarePuzzle(SceneHarness& h) {
  auto* manager = Shown<game::SquarePuzzleManager>(h);
  ASSERT_NE(manager, nullptr);
  const std::vector<game::ChoiceImageHandler*> slots = manager->Slots();
  const std::vector<game::CellHandler*> cells = manager->Cells();
  ASSERT_FALSE(slots.empty());
  ASSERT_EQ(slots.size(), cells.size());
  for (game::ChoiceImageHandler* slot : slots) {
    ASSERT_NE(slot, nullptr);
    const game::CellHandler* cell = cells[static_cast<std::size_t>(slot->index)];
    h.Drag(h.ScreenPointOf(slot->gameObject()), h.ScreenPointOf(cell->gameObject()));
    ASSERT_FALSE(slot->gameObject().activeSelf()) << "piece " << slot->index << " was not taken";
  }
}

// Vertical strip puzzle: slot by slot from the left, the strip that belongs there dragged onto
// it, once the strips it passed have slid aside.
void SolveVerticalPuzzle(SceneHarness& h) {
  using Strip = game::VerticalPieceHanlder;
  auto* row = Shown<game::PuzzlePanelManager>(h);
  ASSERT_NE(row, nullptr);
  const auto find = [&](auto matches) -> Strip* {
    for (const auto& strip : row->pieces())
      if (strip && matches(*strip)) return strip.Get();
    return nullptr;
  };
  const int strips = static_cast<int>(row->pieces().size());
  ASSERT_GE(strips, 2);
  for (int slot = 0; slot < strips; ++slot) {
    Strip* mine = find([slot](const Strip& s) { return s.index == slot; });
    Strip* there = find([slot](const Strip& s) { return s.num == slot; });
    ASSERT_TRUE(mine && there);
    if (mine == there) continue;
    h.Drag(h.ScreenPointOf(mine->gameObject()), h.ScreenPointOf(there->gameObject()));
    h.StepSeconds(game::PuzzlePanelManager::SLIDE_SECONDS + SceneHarness::kFrame);
    ASSERT_EQ(mine->num, slot) << "the strip of slot " << slot << " did not land there";
  }
}

// Shadow match: each stage's pictures dragged onto their shadows, stage after stage.
void SolveShadow(SceneHarness& h) {
  auto* manager = Shown<game::ShadowActivityManager>(h);
  ASSERT_NE(manager, nullptr);
  for (int stage = 0; stage < 3 && !manager->Won(); ++stage) {
    // Where to drag from and to, read before the last match deals the next stage.
    std::vector<std::pair<engine::Vec2, engine::Vec2>> moves;
    const std::vector<game::ShadowActivityImage*> shadows = manager->Shadows();
    for (const game::ShadowImageData* picture : manager->Pictures()) {
      const auto shadow = std::find_if(shadows.begin(), shadows.end(),
                                       [&](const auto* s) { return s->index == picture->index; });
      ASSERT_NE(shadow, shadows.end()) << "picture " << picture->index << " has no shadow";
      moves.emplace_back(h.ScreenPointOf(picture->gameObject()),
                         h.ScreenPointOf((*shadow)->gameObject()));
    }
    ASSERT_FALSE(moves.empty());
    for (const auto& [from, to] : moves) h.Drag(from, to, 12);
    ASSERT_TRUE(manager->Won() || manager->currStageInLevel() == stage + 1)
        << "stage " << stage << " was not solved";
  }
  ASSERT_TRUE(manager->Won());
}

// Cube faces: each tile's piece dropped on its own face.
void SolveCube(SceneHarness& h) {
  auto* manager = Shown<game::CubeActivityManager>(h);
  ASSERT_NE(manager, nullptr);
  const std::vector<game::CubeSolutionImageHandler*> pieces = manager->Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const engine::Image* face = manager->FaceImage(pieces[i]->face);
    ASSERT_NE(face, nullptr);
    h.Drag(h.ScreenPointOf(pieces[i]->gameObject()), h.ScreenPointOf(face->gameObject()), 12);
    ASSERT_FALSE(pieces[i]->gameObject().activeSelf()) << "piece " << i << " did not fit";
  }
}

// Blocks: at each stage a tap on the answer that fills the gaps, then the wait for the next grid.
void SolveBlocks(SceneHarness& h) {
  auto* manager = Shown<game::BlocksActivityManager>(h);
  ASSERT_NE(manager, nullptr);
  while (manager->stagesLeft() > 0) {
    const int left = manager->stagesLeft();
    const engine::GameObject* right = manager->correctSolution();
    ASSERT_NE(right, nullptr);
    h.Tap(*right->parent());  // the answer's slot
    ASSERT_EQ(manager->stagesLeft(), left - 1) << "the right answer did not count";
    if (left > 1)
      h.StepSeconds(game::BlocksActivityManager::NEXT_STAGE_SECONDS + SceneHarness::kFrame);
  }
}

// Sums: a tap on the answer that puts the two squares together, sum after sum.
void SolveSums(SceneHarness& h) {
  auto* manager = Shown<game::SumActivitManager>(h);
  ASSERT_NE(manager, nullptr);
  while (manager->stagesLeft() > 0) {
    const int left = manager->stagesLeft();
    ASSERT_NE(manager->correctAnswer(), nullptr);
    h.Tap(*manager->correctAnswer());
    ASSERT_EQ(manager->stagesLeft(), left - 1) << "the right answer did not count";
  }
}

struct SolverEntry {
  ActivityID id;
  LevelSolver solve;
};

// One line per activity (kept one a line, so each new solver is a one-line change).
// clang-format off
constexpr SolverEntry SOLVERS[] = {
    {ActivityID::DIFF, &SolveDiff},
    {ActivityID::CROSSWORD, &SolveCrossword},
    {ActivityID::MATH_MAZE, &SolveMathMaze},
    {ActivityID::MEMMORY, &SolveMemory},
    {ActivityID::SQUARE_PUZZLE, &SolveSquarePuzzle},
    {ActivityID::VERTICAL_PUZZLE, &SolveVerticalPuzzle},
    {ActivityID::SHADOW, &SolveShadow},
    {ActivityID::CUBE, &SolveCube},
    {ActivityID::BLOCKS, &SolveBlocks},
    {ActivityID::SUM, &SolveSums},
};
// clang-format on

}  // namespace

LevelSolver FindLevelSolver(ActivityID id) {
  for (const SolverEntry& entry : SOLVERS)
    if (entry.id == id) return entry.solve;
  return nullptr;
}

}  // namespace testing_support
