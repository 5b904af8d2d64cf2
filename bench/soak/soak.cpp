// The soak: every playable activity played level after level through input, on the simulated
// clock, for PG_SOAK_MINUTES of game time (30 by default). Once a game minute, when the child is
// back on the activity menu, it samples the process's memory and the live objects, tweens,
// routines and cached pictures; after the first pass every count must stay flat. scripts/soak
// builds and runs it and prints the first and last samples as bench lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/soak/soak_game.h"
#include "bench/soak/soak_sample.h"
#include "engine/backend/sdl_image_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/activity_id.h"
#include "game/core/registry/activity_registry.h"
#include "platform/platform_services.h"
#include "platform/service_settings.h"
#include "scenes/puzzle/activity_menu_scene.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/level_solvers.h"
#include "tests/support/menu_walk.h"
#include "tests/support/scene_harness.h"

namespace {

using engine::GameObject;
using engine::World;

// Levels played one after another on each visit to an activity, through the win dialog's next.
constexpr int LEVELS_PER_VISIT = 3;

class Soak : public soak::SoakGame {
 public:
  World& world() { return h.world(); }

  GameObject* Shown(const std::string& name, GameObject* root = nullptr) {
    if (!root) return world().Find(name);
    for (const auto& c : root->children()) {
      if (c->name == name && c->activeInHierarchy()) return c.get();
      if (GameObject* deeper = Shown(name, c.get())) return deeper;
    }
    return nullptr;
  }
  bool Tap(const std::string& name, GameObject* root = nullptr) {
    GameObject* o = Shown(name, root);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return false;
    h.Tap(*o);
    return true;
  }
  bool WaitFor(const char* scene) {
    const bool reached = h.RunUntil([&] { return world().activeSceneName() == scene; }, 8);
    EXPECT_TRUE(reached) << scene;
    return reached;
  }

  soak::Sample Take() { return soak::Take(world(), h.time()); }

  // One visit: the activity's level 1 and the levels after it, then back to the menu.
  bool Visit(const game::ActivityDescriptor& entry) {
    const auto solve = testing_support::FindLevelSolver(entry.id);
    EXPECT_NE(solve, nullptr) << game::ActivityIDName(entry.id) << " has no solver";
    if (!solve) return false;
    const std::string tile = "Tile_" + std::string(game::ActivityIDName(entry.id));
    GameObject* tileObject = Shown(tile);
    if (!tileObject || !testing_support::ScrollTileIntoView(h, *tileObject)) {
      ADD_FAILURE() << tile << " cannot be brought onto the screen";
      return false;
    }
    if (!Tap(tile)) return false;
    h.StepSeconds(1);
    if (!Tap("Level0") || !WaitFor(scenes::kPlayScene)) return false;
    h.StepFrames(2);
    for (int level = 0; level < LEVELS_PER_VISIT; ++level) {
      solve(h);
      if (::testing::Test::HasFatalFailure()) return false;
      auto* dialogs = world().FindObjectOfType<game::DialogManager>();
      if (!dialogs) return false;
      game::WinDialogManager& win = *dialogs->winDialog;
      const bool won = h.RunUntil([&] { return win.gameObject().activeInHierarchy(); }, 8);
      EXPECT_TRUE(won) << game::ActivityIDName(entry.id) << " level " << level + 1;
      if (!won) return false;
      h.StepSeconds(3);  // the stars pop in
      if (level + 1 < LEVELS_PER_VISIT) {
        if (!win.nextButton) return false;
        h.Tap(win.nextButton->gameObject());
        h.StepFrames(3);
      } else if (!Tap("MenuButton", &win.gameObject()) || !WaitFor(scenes::kActivityMenuScene)) {
        return false;
      }
    }
    h.StepSeconds(2.5);  // the stars-added celebration
    return true;
  }
};

TEST(Soak, EveryLevelOverAndOverKeepsMemoryAndCountsFlat) {
  engine::Log::SetEchoToStderr(false);
  const double seconds = soak::SoakMinutes() * 60;
  Soak soak;
  soak.h.world().random().Seed(20241224);
  ASSERT_TRUE(soak.Tap("PlayButton"));
  ASSERT_TRUE(soak.WaitFor(scenes::kActivityMenuScene));
  soak.h.StepSeconds(2.5);

  std::vector<soak::Sample> samples;
  double nextSample = 0;
  int passes = 0;
  while (soak.h.time() < seconds) {
    for (const game::ActivityDescriptor& entry : game::PlayableActivities()) {
      ASSERT_TRUE(soak.Visit(entry)) << "pass " << passes + 1;
      if (soak.h.time() >= nextSample) {
        samples.push_back(soak.Take());
        soak::Log(samples.back());
        nextSample = (static_cast<int>(soak.h.time() / 60) + 1) * 60.0;
      }
    }
    ++passes;
  }
  ASSERT_GE(samples.size(), 2u);
  soak::Print("first", samples.front());
  soak::Print("last", samples.back());
  std::printf("bench: soak_passes = %d passes\n", passes);

  // After the first pass every picture has been seen once: counts stay where they are. The menu
  // is the same screen at every sample, so its objects, tweens and routines match too.
  const soak::Sample& settled = samples.size() > 2 ? samples[1] : samples.front();
  soak::ExpectFlat(settled, samples.back());
}

}  // namespace
