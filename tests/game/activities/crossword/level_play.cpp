// How the tests play the word search: the level solver and the right moves on the deal on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "tests/support/level_play.h"
#include "tests/support/scene_harness.h"

namespace testing_support {
namespace {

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
void SolveCrossword(SceneHarness& h, game::CrosswordManager& manager) {
  ASSERT_FALSE(manager.words().empty());
  const std::vector<std::string> words = manager.words();  // shrinks as words are found
  for (const std::string& word : words) {
    const auto cells = CellsSpelling(manager, word);
    ASSERT_FALSE(cells.empty()) << "\"" << word << "\" is not in the grid";
    // A few frames per cell, so the pointer passes through every cell on the way.
    h.Drag(h.ScreenPointOf(cells.front()->gameObject()),
           h.ScreenPointOf(cells.back()->gameObject()), 4 * static_cast<int>(cells.size()));
    ASSERT_EQ(std::count(manager.words().begin(), manager.words().end(), word), 0)
        << "tracing \"" << word << "\" did not find it";
  }
}

// Tracing a word left: from the cell of its first letter to that of its last, either way.
RightMoves Crossword(SceneHarness& h) {
  RightMoves moves;
  const auto* manager = ShownNow<game::CrosswordManager>(h);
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
          AddDrag(h, moves, &cells[static_cast<std::size_t>(start)]->gameObject(),
                  &cells[static_cast<std::size_t>(end)]->gameObject());
      }
  }
  return moves;
}

// One wrong move on the level at index 0; the cue is watched around the point it returns.
engine::Vec2 WrongMove(SceneHarness& h) {
  const auto cells = h.world().FindObjectOfType<game::CrosswordManager>()->LetterCells();
  const engine::Vec2 first = h.ScreenPointOf(cells[0]->gameObject());
  h.Drag(first, h.ScreenPointOf(cells[1]->gameObject()), 6);  // two letters: no word
  return first;
}

const LevelPlayRegistration REGISTERED(LevelPlayOf<game::CrosswordManager, &SolveCrossword>(
    game::ActivityID::CROSSWORD, &Crossword, {0, &WrongMove}));

}  // namespace
}  // namespace testing_support
