// The number maze lays out its tiles one per frame, so the child sees the maze fill up; every
// frame of that build must stay well inside a 60 Hz frame. This measures a whole build (from
// the rebuild a dialog button asks for to the goal in place) on the real maze panel, headless
// with the recording renderer: how many frames it takes and how long they take in all.
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/bench_report.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/platform.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_panel.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kBuilds = 200;

using bench::Report;

struct Build {
  int frames = 0;
  double millis = 0;
};

// One rebuild of the level, asked for at the start of a frame as a button press would be;
// frames are stepped until the goal is in place.
Build RebuildOnce(engine::World& world, game::MathMazeManager& manager) {
  world.mainThread().Post([&manager] { manager.OnReplay(); });
  Build build;
  const auto start = Clock::now();
  do {
    world.Step(kFrame);
    ++build.frames;
  } while (manager.IsBuilding() || manager.goal() == nullptr);
  build.millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return build;
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  engine::World world;
  world.random().Seed(1);
  engine::PlatformOptions options;
  options.display = engine::DisplayMode::Recording;
  engine::SetUpPlatform(world, options);
  engine::InstallInteraction(world);
  engine::InstallTweens(world);
  engine::InstallNullAudio(world, world.Get<engine::Resources>()->root());

  // The play scene's parts the maze works with: the record owner, a canvas, the dialog
  // coordinator and a star bar; the panel is shown as the play scene shows it.
  game::MathMazeManager* manager = nullptr;
  world.RegisterScene("PlayScene", [&manager](engine::World& w) {
    game::DataManager::CreateObject(w);
    auto& canvas = engine::CreateUIObject(w, "ActivityPanels").AddComponent<engine::Canvas>();
    auto& dialogs = w.CreateObject("Dialogs").AddComponent<game::DialogManager>();
    auto& stars = engine::CreateUIObject(w, "StarBar", &canvas.transform())
                      .AddComponent<game::StarsManager>();
    const game::PanelContext context{
        w, canvas.transform(), dialogs,
        [&stars](engine::Transform&) -> game::StarsManager& { return stars; }};
    engine::GameObject& panel = game::BuildMathMazePanel(context);
    manager = panel.GetComponent<game::MathMazeManager>();
    panel.SetActive(true);
  });
  world.LoadSceneNow("PlayScene");
  world.Step(kFrame);
  game::GameData& data = game::DataManager::Find(world)->data;

  struct Level {
    int level;
    const char* size;
  };
  for (const Level l : {Level{1, "3x3"}, Level{4, "3x4"}, Level{9, "3x6"}}) {
    data.GetActivityData(game::ActivityID::MATH_MAZE).currentLevel = l.level;
    for (int i = 0; i < 5; ++i) RebuildOnce(world, *manager);  // warm the caches
    int frames = 0;                                            // the same for every build of a size
    double millis = 0;
    for (int i = 0; i < kBuilds; ++i) {
      const Build b = RebuildOnce(world, *manager);
      frames = b.frames;
      millis += b.millis / kBuilds;
    }
    const std::string name = std::string("maze_build_") + l.size;
    Report(name + "_frames", frames, "frames");
    Report(name + "_all_frames", millis, "ms");
    Report(name + "_per_frame", millis / frames, "ms");
  }
  return 0;
}
