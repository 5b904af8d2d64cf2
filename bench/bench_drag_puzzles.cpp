// The frames of a drag in the two sliding-piece puzzles, as a child's finger makes them: in the
// vertical strip puzzle the held strip swept from the first slot to the last and back, again
// and again, so every other strip slides each way; in the square puzzle a piece of the 4 x 4
// level moved over every cell of the board. Timed from the press to the release, with the
// recording renderer (the engine's share) and, when the offscreen driver gives an accelerated
// renderer, drawn by the SDL renderer.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/vertical_piece_handler.h"

namespace {

using bench_game::Finger;
using bench_game::OpenLevel;
using bench_game::ReportFrames;
using bench_game::ScreenPoint;
using engine::Vec2;

constexpr int kSweeps = 12;        // strip: first slot to last and back, this many times
constexpr int kSweepFrames = 24;   // frames each way
constexpr int kFramesPerCell = 6;  // square: frames from one cell to the next

void StripDrag(bench_game::Game& game, const std::string& prefix) {
  auto* row = OpenLevel<game::PuzzlePanelManager>(game, game::ActivityID::VERTICAL_PUZZLE, 0);
  auto* input = game.world.Get<engine::InputState>();
  if (!row || !input || row->pieces().size() < 2) {
    std::printf("bench: %s_strip_drag skipped: no strip row\n", prefix.c_str());
    return;
  }
  const auto& strips = row->pieces();
  const Vec2 first = ScreenPoint(game.world, strips.front()->gameObject());
  const Vec2 last = ScreenPoint(game.world, strips.back()->gameObject());
  Finger finger{game.world, *input, {}, {}};
  finger.Down(first);
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    finger.MoveTo(last, kSweepFrames);
    finger.MoveTo(first, kSweepFrames);
  }
  finger.Up();
  ReportFrames(prefix + "_strip_drag_frame", finger.ms);
}

void SquareDrag(bench_game::Game& game, const std::string& prefix) {
  auto* manager = OpenLevel<game::SquarePuzzleManager>(game, game::ActivityID::SQUARE_PUZZLE, 12);
  auto* input = game.world.Get<engine::InputState>();
  if (!manager || !input || manager->Cells().size() != 16) {
    std::printf("bench: %s_square_drag skipped: no 4 x 4 board\n", prefix.c_str());
    return;
  }
  Finger finger{game.world, *input, {}, {}};
  // Row by row over the board, the cells of each row in turn, snaking; a piece that reaches its
  // own cell is taken, and the next one picks up the sweep.
  std::vector<Vec2> path;
  const std::vector<game::CellHandler*> cells = manager->Cells();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      path.push_back(ScreenPoint(
          game.world, cells[static_cast<size_t>(r * 4 + (r % 2 ? 3 - c : c))]->gameObject()));
  size_t next = 0;
  for (game::ChoiceImageHandler* slot : manager->Slots()) {
    if (next >= path.size()) break;
    finger.Down(ScreenPoint(game.world, slot->gameObject()));
    while (next < path.size() && slot->gameObject().activeSelf())
      finger.MoveTo(path[next++], kFramesPerCell);
    finger.Up();
  }
  ReportFrames(prefix + "_square_drag_frame", finger.ms);
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  bench_game::MeasureBothWays("drag", game::ActivityID::VERTICAL_PUZZLE,
                              [](bench_game::Game& game, const std::string& prefix) {
                                StripDrag(game, prefix);
                                SquareDrag(game, prefix);
                              });
  return 0;
}
