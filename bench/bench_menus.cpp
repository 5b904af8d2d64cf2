// The level pages of the activity menu: building the pages of a 50-level activity (fifty level
// buttons with their labels, stars, markers and locks, five pages and five dots) happens each
// time a tile is chosen, between one frame and the next, so it must stay well inside a frame.
// Measured headless with the recording renderer, on the real menu scene.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_report.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/platform.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_setup.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/menus/select_activity_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "scenes/puzzle/activity_menu_scene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

using bench::Report;

// Milliseconds per call of f, over enough calls to take about half a second.
template <class F>
double MillisPerCall(F&& f) {
  for (int i = 0; i < 5; ++i) f();
  long calls = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    f();
    ++calls;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(500));
  return std::chrono::duration<double, std::milli>(now - start).count() /
         static_cast<double>(calls);
}

}  // namespace

// The pictures come from the resources beside the build, or from the folder given as argument.
int main(int argc, char** argv) {
  engine::Log::SetEchoToStderr(false);
  engine::World world;
  engine::PlatformOptions options;
  options.display = engine::DisplayMode::Recording;
  if (argc > 1) options.resourceDir = argv[1];
  engine::SetUpPlatform(world, options);
  engine::InstallInteraction(world);
  engine::InstallTweens(world);
  engine::InstallNullAudio(world, world.Get<engine::Resources>()->root());

  // The blocks activity has 50 levels; half of them done puts the marker on page 2.
  static const std::vector<game::ActivityDescriptor> tiles = {
      {.id = game::ActivityID::BLOCKS, .tilePicture = "Tiles/blocks", .buildPanel = nullptr}};
  scenes::ActivityMenu menu;
  world.RegisterScene(scenes::kActivityMenuScene,
                      [&menu](engine::World& w) { menu = scenes::BuildActivityMenu(w, tiles); });
  world.LoadSceneNow(scenes::kActivityMenuScene);
  world.Step(kFrame);
  game::GameData& data = game::DataManager::Find(world)->data;
  for (int i = 0; i < 25; ++i)
    data.GetActivityData(game::ActivityID::BLOCKS).AdvanceLevel(1 + i % 3);
  data.activeActivityID = game::ActivityID::BLOCKS;
  menu.selectActivity->gameObject().SetActive(false);
  menu.levelPanel->gameObject().GetComponentInParent<engine::Canvas>()->gameObject().SetActive(
      true);

  game::ActivityLevelPanel& panel = *menu.levelPanel;
  Report("menu_level_pages_build_50", MillisPerCall([&] { panel.SetLevelsPages(); }), "ms");
  // The frame right after a build lays the pages out and draws them.
  Report("menu_level_pages_build_and_frame_50", MillisPerCall([&] {
           panel.SetLevelsPages();
           world.Step(kFrame);
         }),
         "ms");
  Report("menu_level_pages_frame", MillisPerCall([&] { world.Step(kFrame); }), "ms");
  Report("menu_level_pages_count", panel.pagesNum(), "pages");
  return 0;
}
