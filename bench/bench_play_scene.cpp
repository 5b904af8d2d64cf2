// The play scene's own numbers. Its first frame: building "PlayScene" (the shell and every
// activity panel) and the first step, as the child waits between the level button and the
// level. And the frames of a won level of spot the difference, from the last difference found
// through the win dialog opening, its stars popping in and the stream of bubbles starting.
// Both with the recording renderer (the engine's share) and, when the offscreen driver gives an
// accelerated renderer, drawn for real; each beside the 16.7 ms of a 60 Hz frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/bench_render_scene.h"
#include "engine/backend/platform.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/effects/bubbles_emitter.h"
#include "scenes/puzzle/play_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench_game::kFrame;
using bench_render::Report;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kBuilds = 20;
constexpr double kWinSecondsAfterDialog = 3;
constexpr int kStreamFrames = 12 * 60;  // the stream of 20 to 29 bubbles, one each half second

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using bench_game::DataFolder;
using Game = bench_game::Game;
using bench_game::ReportFrames;

// Steps one frame and returns how long it took, in milliseconds.
double TimedStep(engine::World& world) {
  const auto start = Clock::now();
  world.Step(kFrame);
  return MsSince(start);
}

// Builds the play scene kBuilds times: the first build also reads its pictures from disk.
void FirstFrame(Game& game, const std::string& prefix) {
  std::vector<double> ms;
  for (int i = 0; i < kBuilds; ++i) {
    const auto start = Clock::now();
    game.world.LoadSceneNow(scenes::kPlayScene);
    game.world.Step(kFrame);
    ms.push_back(MsSince(start));
  }
  Report(prefix + "_first_frame_cold", ms.front(), "ms");
  ms.erase(ms.begin());
  ReportFrames(prefix + "_first_frame", ms);
}

// Wins the level on show and times every frame from the last difference found until the
// dialog has been open for kWinSecondsAfterDialog; then the frames of the rest of the bubble
// stream, with the most bubbles on the screen.
void WinFrames(Game& game, const std::string& prefix) {
  engine::World& world = game.world;
  world.LoadSceneNow(scenes::kPlayScene);
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  auto* panel = world.FindObjectOfType<game::DiffCanvasManager>();
  game::DiffActivityManager* level = panel ? panel->activeManager() : nullptr;
  auto* dialogs = world.FindObjectOfType<game::DialogManager>();
  auto* bubbles = world.FindObjectOfType<game::BubblesEmitter>();
  if (!level || !dialogs || !dialogs->winDialog || !bubbles) {
    std::printf("bench: %s_win skipped: the play scene has no spot-the-difference level\n",
                prefix.c_str());
    return;
  }
  // Each find as a tap would make it, one frame apart.
  for (int i = 0; i < static_cast<int>(level->leftDifferences.size()); ++i) {
    level->OnDiffClicked(i);
    world.Step(kFrame);
  }
  const game::WinDialogManager& win = *dialogs->winDialog;
  std::vector<double> ms;
  double openedAt = -1;
  const double limit = world.clock().time + 10;
  while (world.clock().time < limit &&
         (openedAt < 0 || world.clock().time - openedAt < kWinSecondsAfterDialog)) {
    ms.push_back(TimedStep(world));
    if (openedAt < 0 && win.gameObject().activeInHierarchy()) openedAt = world.clock().time;
  }
  if (openedAt < 0) {
    std::printf("bench: %s_win skipped: the win dialog never opened\n", prefix.c_str());
    return;
  }
  ReportFrames(prefix + "_win_frame", ms);

  ms.clear();
  std::size_t most = 0;
  for (int i = 0; i < kStreamFrames; ++i) {
    ms.push_back(TimedStep(world));
    std::size_t shown = 0;
    for (const engine::GameObject* bubble : bubbles->Bubbles())
      if (bubble->activeInHierarchy()) ++shown;
    most = std::max(most, shown);
  }
  ReportFrames(prefix + "_bubble_stream_frame", ms);
  Report(prefix + "_bubble_stream_most_bubbles", static_cast<double>(most), "bubbles");
}

void Measure(engine::DisplayMode display, const std::string& prefix) {
  DataFolder folder;
  Game game(display, folder.path, game::ActivityID::DIFF);
  game.world.random().Seed(7);
  if (display != engine::DisplayMode::Recording && !game.platform.sdl) {
    std::printf("bench: %s skipped: no accelerated offscreen renderer\n", prefix.c_str());
    return;
  }
  FirstFrame(game, prefix);
  WinFrames(game, prefix);
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  Report("frame_budget_60hz", kBudgetMs, "ms");
  Measure(engine::DisplayMode::Recording, "play_scene_recording");
  Measure(engine::DisplayMode::Headless, "play_scene_offscreen");
  return 0;
}
