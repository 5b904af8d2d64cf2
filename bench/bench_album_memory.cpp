// The album's memory with 400 saved pictures against the drawing screen's, drawn for real on the
// offscreen driver: the process's resident memory once each screen has settled, and its peak
// while it was shown (the kernel's high-water mark, reset before each screen). The album is
// paged through from its first page to its last and back, as a child leafing through it.
//
// The catalogue has 400 pictures: the game's own, and copies of them under other names (their
// art folders are links to the originals), read from a resource folder made for the run.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/bench_game.h"
#include "bench/bench_report.h"
#include "bench/bench_saved_pictures.h"
#include "engine/io/atomic_file.h"
#include "engine/io/jpeg_codec.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/drawing/album/album.h"
#include "game/drawing/album/scroll_slider.h"
#include "game/drawing/pictures/picture_table.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_picture.h"

namespace {

namespace draw = game::drawing;
namespace fs = std::filesystem;
using bench::Report;
using bench_game::kFrame;
constexpr int kAlbumPictures = 400;
constexpr int kSettleFrames = 120;
constexpr int kFramesPerPage = 45;  // the glide onto a page and a moment's look at it

// A field of /proc/self/status in megabytes.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// Starts the kernel's peak resident figure afresh.
void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// A resource folder like the game's, whose picture table lists the game's pictures and then
// copies of them ("house-2"), until the album offers `pictures`.
struct ManyPicturesFolder {
  fs::path path = fs::temp_directory_path() / ("pg-bench-album-" + std::to_string(::getpid()));

  ManyPicturesFolder(const fs::path& real, int pictures) {
    fs::create_directories(path / "Drawing");
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "Drawing")
        fs::create_directory_symlink(entry.path(), path / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Drawing"))
      if (entry.path().filename() != "pictures.json")
        fs::create_symlink(entry.path(), path / "Drawing" / entry.path().filename());
    std::ifstream in(real / "Drawing/pictures.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    const auto table = draw::ParsePictureTable(text.str(), problems);
    std::string listed;
    int offered = 0;
    const auto list = [&](const draw::PictureEntry& entry, const std::string& name) {
      std::string parts;
      for (const auto& part : entry.parts) parts += (parts.empty() ? "\"" : ", \"") + part + "\"";
      listed += std::string(listed.empty() ? "" : ",\n") + "{\"category\": \"" +
                (entry.category == draw::Category::FREE_DRAW ? "FREE_DRAW" : "PICTURES") +
                "\", \"name\": \"" + name + "\", \"parts\": [" + parts + "]}";
    };
    for (const auto& entry : table) {
      list(entry, entry.name);
      ++offered;
    }
    for (int copy = 2; offered < pictures; ++copy)
      for (const auto& entry : table) {
        if (entry.category != draw::Category::PICTURES || offered >= pictures) continue;
        const std::string name = entry.name + "-" + std::to_string(copy);
        fs::create_directory_symlink(real / "Drawing" / entry.name, path / "Drawing" / name);
        list(entry, name);
        ++offered;
      }
    std::ofstream(path / "Drawing/pictures.json") << "{\"pictures\": [\n" << listed << "\n]}\n";
  }
  ~ManyPicturesFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

void Steps(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

}  // namespace

int main() {
  bench_game::DataFolder data;
  bench_game::Game game(engine::DisplayMode::Headless, data.path, game::ActivityID::DIFF);
  if (!game.platform.sdl) {
    std::printf("bench: album_memory skipped: no accelerated renderer\n");
    return 0;
  }
  engine::World& world = game.world;
  auto& resources = *world.Get<engine::Resources>();
  ManyPicturesFolder pictures(resources.root(), kAlbumPictures);
  resources.SetRoot(pictures.path);
  draw::ShapesManager& shapes = draw::ShapesManager::FindOrCreate(world);
  bench_album::SavePictures(shapes, data.path, static_cast<int>(shapes.instances.size()));
  Report("album_memory_saved_pictures", static_cast<double>(shapes.instances.size()), "pictures");

  // The drawing screen on a saved picture, opened whole.
  ResetPeak();
  world.LoadSceneNow("Game");
  Steps(world, kSettleFrames);
  const double drawingResident = StatusMegabytes("VmRSS:");
  const double drawingPeak = StatusMegabytes("VmHWM:");
  Report("album_memory_drawing_screen_resident", drawingResident, "MB");
  Report("album_memory_drawing_screen_peak", drawingPeak, "MB");

  // The album, leafed through to its last page and back to the first.
  ResetPeak();
  world.LoadSceneNow("Album");
  Steps(world, kSettleFrames);
  auto* slider = world.FindObjectOfType<draw::ScrollSlider>();
  const int pages = slider ? static_cast<int>(slider->groups.size()) : 0;
  for (int turn = 1; turn < pages; ++turn) {
    slider->NextGroup();
    Steps(world, kFramesPerPage);
  }
  for (int turn = 1; turn < pages; ++turn) {
    slider->PreviousGroup();
    Steps(world, kFramesPerPage);
  }
  Steps(world, kSettleFrames);
  const double albumResident = StatusMegabytes("VmRSS:");
  const double albumPeak = StatusMegabytes("VmHWM:");
  Report("album_memory_pages", pages, "pages");
  Report("album_memory_album_resident", albumResident, "MB");
  Report("album_memory_album_peak", albumPeak, "MB");
  Report("album_memory_album_over_drawing_resident", albumResident - drawingResident, "MB");
  Report("album_memory_album_over_drawing_peak", albumPeak - drawingPeak, "MB");
  return 0;
}
