#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/crossword/crossword_panel.h"
#include "game/activities/crossword/html_color.h"
#include "game/core/play/win_dialog_manager.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace crossword_test {

/// The play scene with the crossword panel, reached the way the menus reach it, and helpers to
/// find and trace words on its grid with the real pointer.
class CrosswordPlayTest : public play_test::PlayShellTest {
 protected:
  static constexpr game::ActivityID CROSSWORD = game::ActivityID::CROSSWORD;

  void OpenCrossword(int level) {
    PickActivity(CROSSWORD, level, false);
    LoadPanelScene(CROSSWORD, &game::BuildCrosswordPanel,
                   [this](engine::GameObject& built) { panel = &built; });
    h.StepFrames(2);
    manager = panel->GetComponent<game::CrosswordManager>();
    ASSERT_NE(manager, nullptr);
  }

  game::CrosswordLetterHandler& Cell(int row, int col) const {
    return *manager->LetterCells()[static_cast<std::size_t>(row * manager->dim() + col)];
  }
  std::string Letters() const {
    std::string letters;
    for (const auto* cell : manager->LetterCells()) letters += cell->Letter();
    return letters;
  }
  /// Writes the rows into the grid (a fixture where a test needs words at known places).
  void WriteGrid(const std::vector<std::string>& rows) {
    for (int r = 0; r < manager->dim(); ++r)
      for (int c = 0; c < manager->dim(); ++c)
        Cell(r, c).SetLetter(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  }

  /// The cells of the first place where the word reads forwards, left to right or top down.
  std::vector<game::CrosswordLetterHandler*> FindWord(const std::string& word) const {
    const int dim = manager->dim(), length = static_cast<int>(word.size());
    for (int horizontal = 1; horizontal >= 0; --horizontal) {
      for (int r = 0; r < dim; ++r) {
        for (int c = 0; c < dim; ++c) {
          std::vector<game::CrosswordLetterHandler*> cells;
          for (int i = 0; i < length; ++i) {
            const int row = horizontal ? r : r + i, col = horizontal ? c + i : c;
            if (row >= dim || col >= dim) break;
            game::CrosswordLetterHandler& cell = Cell(row, col);
            if (cell.Letter() != std::string(1, word[static_cast<std::size_t>(i)])) break;
            cells.push_back(&cell);
          }
          if (static_cast<int>(cells.size()) == length) return cells;
        }
      }
    }
    return {};
  }

  /// Presses on the first cell, slides in a straight line to the last and lifts there.
  void Trace(const game::CrosswordLetterHandler& from, const game::CrosswordLetterHandler& to) {
    h.Drag(h.ScreenPointOf(from.gameObject()), h.ScreenPointOf(to.gameObject()), 12);
  }
  void TraceWord(const std::string& word) {
    const auto cells = FindWord(word);
    ASSERT_FALSE(cells.empty()) << word << " is not in the grid " << Letters();
    Trace(*cells.front(), *cells.back());
  }

  static engine::Color Html(const char* text) {
    engine::Color color;
    EXPECT_TRUE(game::TryParseHtmlColor(text, color)) << text;
    return color;
  }
  static engine::Color BackgroundOf(const game::CrosswordLetterHandler& cell) {
    return cell.Background()->color;
  }
  int OneShots(const std::string& clip) const {
    return audio->Count(engine::NullAudioBackend::Kind::OneShot, clip);
  }
  bool WinDialogShows() const { return shell.winDialog->gameObject().activeInHierarchy(); }

  engine::Ref<engine::GameObject> panel;
  game::CrosswordManager* manager = nullptr;
};

}  // namespace crossword_test
