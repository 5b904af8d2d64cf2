// The drawing section's numbers, drawn for real on the offscreen driver. The album's first frame
// with 25 saved pictures in the data folder (their decoding runs beside the frames, and the time
// until every cell of the pages kept decoded shows its picture is reported too), and the drawing
// screen's frame zoomed in, panned, with and without the magnifier's own camera pass.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_game.h"
#include "bench/bench_render_scene.h"
#include "bench/bench_report.h"
#include "bench/bench_saved_pictures.h"
#include "engine/core/game_object.h"
#include "engine/io/atomic_file.h"
#include "engine/io/jpeg_codec.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/drawing/album/album.h"
#include "game/drawing/camera/camera_flags.h"
#include "game/drawing/camera/cursor_zoom_camera.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_picture.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Report;
using bench_game::kFrame;
namespace draw = game::drawing;
namespace util = game::drawing;
// Serves as both the number of files written and the count the fill loop waits for. The reported
// name spells out 25, so change them together.
constexpr int kSavedPictures = 25;
constexpr int kFrames = 300;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void AlbumFirstFrame(bench_game::Game& game, const std::filesystem::path& folder) {
  engine::World& world = game.world;
  bench_album::SavePictures(draw::ShapesManager::FindOrCreate(world), folder, kSavedPictures);
  const auto start = Clock::now();
  world.LoadSceneNow("Album");
  world.Step(kFrame);
  Report("drawing_album_first_frame_25_saved", MsSince(start), "ms");
  // Frames until every saved picture is in its cell.
  auto* table = world.FindObjectOfType<draw::ShapesTable>();
  const auto filled = [&] {
    int n = 0;
    for (const auto& cell : table->shapes)
      if (cell && !cell->gameObject().children().empty())
        for (const auto& c : cell->gameObject().children())
          if (c->name == "Content")
            if (auto* image = c->GetComponent<engine::Image>(); image && image->sprite) ++n;
    return n;
  };
  // Only the opening page and the pages beside it hold their pictures.
  const int near =
      std::min(kSavedPictures, (1 + draw::ShapesTable::PAGES_KEPT_AROUND) * table->shapesPerGroup);
  int frames = 0;
  std::vector<double> ms;
  while (filled() < near && frames < 600) {
    const auto frame = Clock::now();
    world.Step(kFrame);
    ms.push_back(MsSince(frame));
    ++frames;
  }
  Report("drawing_album_frames_until_filled", frames, "frames");
  double worst = 0;
  for (double m : ms) worst = std::max(worst, m);
  Report("drawing_album_filling_frame_worst", worst, "ms");
}

void ZoomedFrames(bench_game::Game& game) {
  engine::World& world = game.world;
  world.LoadSceneNow("Game");
  world.Step(kFrame);
  auto& flags = util::CameraFlags::Of(world);
  flags.currentOrthographicSize = 2.5f;
  // Two seconds of game time pass at the new size before the camera is moved and timing begins.
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  if (engine::GameObject* middle = world.Find("MiddleCamera"))
    middle->transform().SetPosition({0.8f, -0.4f, -10});
  auto* magnifier = world.FindObjectOfType<util::CursorZoomCamera>();
  if (!magnifier) {
    std::printf("bench: drawing_zoomed skipped: the drawing screen has no magnifier\n");
    return;
  }
  const auto time = [&](const char* name) {
    const auto stats = bench_render::TimeFrames([&] { world.Step(kFrame); }, 30, kFrames);
    Report(std::string(name) + "_median", stats.median, "ms");
    Report(std::string(name) + "_worst", stats.worst, "ms");
  };
  // Has to come before showWhile is replaced, which is not undone afterwards.
  time("drawing_zoomed_frame");
  magnifier->showWhile = [] { return true; };
  // Timed apart so that any one-off cost of switching the magnifier on does not land in the
  // figures that follow.
  const auto first = Clock::now();
  world.Step(kFrame);
  Report("drawing_magnifier_first_frame", MsSince(first), "ms");
  time("drawing_zoomed_frame_magnifier");
}

}  // namespace

int main() {
  // Declared before the game, so it is destroyed after it and the folder outlives everything using
  // it.
  bench_game::DataFolder folder;
  bench_game::Game game(engine::DisplayMode::Headless, folder.path, game::ActivityID::DIFF);
  // A machine without the renderer counts as a skip, hence exit code 0.
  if (!game.platform.sdl) {
    std::printf("bench: drawing skipped: no accelerated renderer\n");
    return 0;
  }
  AlbumFirstFrame(game, folder.path);
  ZoomedFrames(game);
  return 0;
}
