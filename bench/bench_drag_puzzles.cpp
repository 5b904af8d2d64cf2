// The frames of a drag in the two sliding-piece puzzles, as a child's finger makes them: in the
// vertical strip puzzle the held strip swept from the first slot to the last and back, again
// and again, so every other strip slides each way; in the square puzzle a piece of the 4 x 4
// level moved over every cell of the board. Timed from the press to the release, with the
// recording renderer (the engine's share) and, when the offscreen driver gives an accelerated
// renderer, drawn by the SDL renderer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/bench_report.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "game/activities/square_puzzle/cell_handler.h"
#include "game/activities/square_puzzle/choice_image_handler.h"
#include "game/activities/square_puzzle/square_puzzle_manager.h"
#include "game/activities/vertical_puzzle/puzzle_panel_manager.h"
#include "game/activities/vertical_puzzle/vertical_piece_hanlder.h"
#include "scenes/play_scene.h"

namespace {

using bench::Report;
using bench_game::kFrame;
using Clock = std::chrono::steady_clock;
using engine::Vec2;

constexpr int kSweeps = 12;        // strip: first slot to last and back, this many times
constexpr int kSweepFrames = 24;   // frames each way
constexpr int kFramesPerCell = 6;  // square: frames from one cell to the next

// Median, 95th percentile and worst of the frame times, in milliseconds (the percentile shows
// whether a bad worst was one stall of a busy machine or the drag itself).
void ReportFrames(const std::string& name, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("bench: %s skipped: no frames\n", name.c_str());
    return;
  }
  std::sort(ms.begin(), ms.end());
  Report(name + "_median", ms[ms.size() / 2], "ms");
  Report(name + "_p95", ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], "ms");
  Report(name + "_worst", ms.back(), "ms");
  Report(name + "_count", static_cast<double>(ms.size()), "frames");
}

// A finger on the game's input, each move one timed frame.
struct Finger {
  engine::World& world;
  engine::InputState& input;
  std::vector<double> ms;
  Vec2 at;

  void Step() {
    const auto start = Clock::now();
    world.Step(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  void Down(Vec2 point) {
    at = point;
    input.MouseButton(0, true, at);
    Step();
  }
  void MoveTo(Vec2 to, int frames) {
    const Vec2 from = at;
    for (int i = 1; i <= frames; ++i) {
      at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
      input.MouseMoved(at);
      Step();
    }
  }
  void Up() {
    input.MouseButton(0, false, at);
    Step();
  }
};

Vec2 ScreenPoint(engine::World& world, const engine::GameObject& object) {
  engine::Canvas::RefreshAll(world);
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->WorldToScreenPoint(object.transform().position()) : Vec2{};
}

// Opens the play scene on the activity's level and lets it settle.
template <class Manager>
Manager* OpenLevel(bench_game::Game& game, game::ActivityID id, int level) {
  game::DataManager::Find(game.world)->data.GetActivityData(id).currentLevel = level;
  game::DataManager::Find(game.world)->data.activeActivityID = id;
  game.world.LoadSceneNow(scenes::kPlayScene);
  for (int i = 0; i < 10; ++i) game.world.Step(kFrame);
  return game.world.FindObjectOfType<Manager>();
}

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

void Measure(engine::DisplayMode display, const std::string& prefix) {
  engine::Random::Seed(7);
  bench_game::DataFolder folder;
  bench_game::Game game(display, folder.path, game::ActivityID::VERTICAL_PUZZLE);
  if (display != engine::DisplayMode::Recording && !game.platform.sdl) {
    std::printf("bench: %s skipped: no accelerated offscreen renderer\n", prefix.c_str());
    return;
  }
  StripDrag(game, prefix);
  SquareDrag(game, prefix);
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  Measure(engine::DisplayMode::Recording, "drag_recording");
  Measure(engine::DisplayMode::Headless, "drag_offscreen");
  return 0;
}
