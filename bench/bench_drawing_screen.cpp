// The drawing screen's own numbers, with the recording renderer (the engine's share) and, when
// the offscreen driver gives an accelerated renderer, drawn for real:
// - a picture with 500 pencil strokes and their drips: the frames of drawing the last strokes,
//   the frames while the drips still run, and the frames once they have settled (the child
//   looking at the picture), with the CPU those idle frames take at 60 Hz;
// - from the press to the first pixel of the stroke: how many frames after the press frame the
//   stroke's paint is in the frame's draw list (recording only).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/bench_report.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/render_system.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/tools/paint_line.h"
#include "game/drawing/tools/tool.h"
#include "scenes/drawing/drawing_game_scene.h"

namespace {

namespace draw = game::drawing;
using Clock = std::chrono::steady_clock;
using bench::Report;

using bench_game::kFrame;
constexpr float kDrawingFrame = 0.05f;  // strokes are laid down quickly: 10 frames, two drips each
constexpr int kStrokes = 500, kStrokeFrames = 10, kTimedStrokes = 50;
constexpr int kEasingFrames = 120, kIdleFrames = 600;
constexpr double kSettleLimitSeconds = 300;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ReportFrames(const std::string& name, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  Report(name + "_median", ms[ms.size() / 2], "ms");
  Report(name + "_worst", ms.back(), "ms");
}

// The game as the program installs it, on the drawing screen with the pointer over the picture.
struct DrawingGame {
  bench_game::Game game;
  engine::World& world = game.world;
  engine::Platform& platform = game.platform;
  engine::InputState* input = nullptr;

  DrawingGame(engine::DisplayMode display, const std::filesystem::path& dataFolder)
      : game(display, dataFolder, game::ActivityID::EMPTY) {
    world.LoadSceneNow(scenes::kDrawingGameScene);
    world.Step(kFrame);
    input = world.Get<engine::InputState>();
    input->MouseMoved(Page(0, 0));
    world.Step(kFrame);
  }

  // A point of the picture, in world units from its middle, on the screen.
  engine::Vec2 Page(float x, float y) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }

  draw::GameManager& manager() { return *world.FindObjectOfType<draw::GameManager>(); }
};

// Lays down one short pencil stroke from (x, y), timing its frames when asked.
void Stroke(DrawingGame& game, float x, float y, float heading, std::vector<double>* ms) {
  const auto step = [&] {
    const auto start = Clock::now();
    game.world.Step(kDrawingFrame);
    if (ms) ms->push_back(MsSince(start));
  };
  game.input->MouseButton(0, true, game.Page(x, y));
  step();
  for (int i = 1; i < kStrokeFrames; ++i) {
    x += std::cos(heading) * 0.12f;
    y += std::sin(heading) * 0.12f;
    game.input->MouseMoved(game.Page(x, y));
    step();
  }
  game.input->MouseButton(0, false, game.Page(x, y));
  step();
}

std::vector<const draw::PaintLine*> Drips(engine::World& world) {
  std::vector<const draw::PaintLine*> drips;
  world.ForEachObject([&](engine::GameObject& o) {
    if (const auto* drip = o.GetComponent<draw::PaintLine>()) drips.push_back(drip);
  });
  return drips;
}

int EasingDrips(engine::World& world) {
  int easing = 0;
  for (const draw::PaintLine* drip : Drips(world)) easing += drip->isLerping ? 1 : 0;
  return easing;
}

std::vector<double> TimeFrames(engine::World& world, int frames) {
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    world.Step(kFrame);
    ms.push_back(MsSince(start));
  }
  return ms;
}

// The idle frames of a picture: their times and the CPU they take at 60 Hz.
void IdleFrames(DrawingGame& game, const std::string& name) {
  const double cpuBefore = CpuSeconds();
  const std::vector<double> idle = TimeFrames(game.world, kIdleFrames);
  const double cpu = CpuSeconds() - cpuBefore;
  ReportFrames(name + "_frame", idle);
  Report(name + "_cpu_at_60hz", 100 * cpu / (kIdleFrames * kFrame), "% of a core");
}

void ManyStrokes(DrawingGame& game, const std::string& prefix) {
  IdleFrames(game, prefix + "_blank_picture_idle");
  engine::Random random(5);
  std::vector<double> drawing;
  for (int s = 0; s < kStrokes; ++s) {
    const float x = random.Range(-3.0f, 2.5f), y = random.Range(-2.0f, 2.5f);
    const float heading = random.Range(-0.6f, 0.6f);
    Stroke(game, x, y, heading, s >= kStrokes - kTimedStrokes ? &drawing : nullptr);
  }
  const auto drips = Drips(game.world);
  Report(prefix + "_strokes", kStrokes, "strokes");
  Report(prefix + "_drips", static_cast<double>(drips.size()), "drips");
  ReportFrames(prefix + "_stroke_frame", drawing);
  ReportFrames(prefix + "_easing_frame", TimeFrames(game.world, kEasingFrames));

  const double from = game.world.clock().time;
  while (EasingDrips(game.world) > 0 && game.world.clock().time - from < kSettleLimitSeconds)
    game.world.Step(0.1f);
  Report(prefix + "_drips_settled_after", game.world.clock().time - from, "s");
  Report(prefix + "_drips_still_easing", EasingDrips(game.world), "drips");

  IdleFrames(game, prefix + "_idle");
}

// Whether the frame just drawn holds paint of `color` within a few pixels of `at`.
bool PaintNear(const engine::RecordingRenderer& recording, engine::Vec2 at, engine::Color color) {
  for (const auto& view : recording.lastFrame())
    for (const engine::DrawCommand& command : view.list.commands())
      for (const engine::DrawVertex& v : command.vertices)
        if (v.color == color && std::abs(v.position.x - at.x) < 12 &&
            std::abs(v.position.y - at.y) < 12)
          return true;
  return false;
}

void PressToFirstPixel(DrawingGame& game) {
  const auto* recording =
      dynamic_cast<const engine::RecordingRenderer*>(&game.platform.render->backend());
  draw::GameManager& manager = game.manager();
  if (!recording || !manager.currentToolContent) return;
  manager.NextShape();  // a clean picture
  game.world.Step(kFrame);
  const engine::Color paint = manager.currentToolContent->MainColor();
  const engine::Vec2 at = game.Page(-1, 1);
  game.input->MouseMoved(at);
  game.world.Step(kFrame);
  if (PaintNear(*recording, at, paint)) {
    std::printf("bench: drawing_press_to_first_pixel skipped: that colour is there already\n");
    return;
  }
  game.input->MouseButton(0, true, at);
  int frames = 0;
  for (game.world.Step(kFrame); !PaintNear(*recording, at, paint) && frames < 10; ++frames)
    game.world.Step(kFrame);
  Report("drawing_press_to_first_pixel", frames, "frames after the press frame");
  game.input->MouseButton(0, false, at);
  game.world.Step(kFrame);
}

void Measure(engine::DisplayMode display, const std::string& prefix) {
  bench_game::DataFolder folder;
  DrawingGame game(display, folder.path);
  if (display != engine::DisplayMode::Recording && !game.platform.sdl) {
    std::printf("bench: %s skipped: no accelerated offscreen renderer\n", prefix.c_str());
    return;
  }
  if (display == engine::DisplayMode::Recording) PressToFirstPixel(game);
  ManyStrokes(game, prefix);
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  Measure(engine::DisplayMode::Recording, "drawing_500_strokes_recording");
  Measure(engine::DisplayMode::Headless, "drawing_500_strokes_offscreen");
  return 0;
}
