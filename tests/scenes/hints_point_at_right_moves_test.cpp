// The hint hand tells the truth in every activity: whenever it shows, on a fresh level, after a
// replay from either dialog and through every round of the level, it points at a move the
// level's solver counts as right on the deal on screen, and it is whole on the screen. A child
// who follows it plays the level; the solver finishes what the hints leave.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "platform/ad_network.h"
#include "platform/platform_services.h"
#include "platform/service_settings.h"
#include "scenes/puzzle/play_scene.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/layout_audit.h"
#include "tests/support/level_solvers.h"
#include "tests/support/right_moves.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::RightMove;

namespace {

constexpr float kFrame = 0.05f;
// Longer than every activity's idle time before its hint (8 s in the square puzzle).
constexpr double kHintWait = 9;

bool Within(const Rect& r, Vec2 p) {
  constexpr float kSlack = 1;
  return p.x >= r.x - kSlack && p.x <= r.xMax() + kSlack && p.y >= r.y - kSlack &&
         p.y <= r.yMax() + kSlack;
}

class HintsPointAtRightMoves : public ::testing::TestWithParam<game::ActivityDescriptor> {
 protected:
  HintsPointAtRightMoves() {
    World& w = h.world();
    w.random().Seed(20250103);
    testing_support::InstallGameContent(w, folder.path(), codec);
    InstallPlatformServices(w, ServiceSettings{}, folder.path());
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(1);
    game::DataManager::Find(w)->data.activeActivityID = id();
    h.LoadScene(scenes::kPlayScene);
    h.StepFrames(2);
    hint = w.FindObjectOfType<game::HintManager>();
    dialogs = w.FindObjectOfType<game::DialogManager>();
  }

  game::ActivityID id() const { return GetParam().id; }

  // The hint on show now, as two screen points; none when no hand shows.
  struct Shown {
    Vec2 from, to;
    bool isMove;
  };
  std::optional<Shown> HintOnShow() {
    const std::optional<game::HintManager::Target> target = hint->target();
    const Canvas* canvas = hint->canvas.Get();
    if (!target || !canvas || canvas->sortingOrder < 0) return std::nullopt;
    h.world().MakeCurrent();
    const float z = hint->handImage->transform().position().z;
    return Shown{canvas->WorldToScreenPoint({target->from.x, target->from.y, z}),
                 canvas->WorldToScreenPoint({target->to.x, target->to.y, z}), target->isMove};
  }

  // Fails when the hand on show points at no right move of the deal on screen, or reaches off
  // the screen. True when a hand shows.
  bool CheckHint(const std::string& when) {
    const std::optional<Shown> shown = HintOnShow();
    if (!shown) return false;
    const std::vector<RightMove> moves = testing_support::RightMovesNow(h, id());
    const bool right = std::any_of(moves.begin(), moves.end(), [&](const RightMove& m) {
      if (!Within(m.from, shown->from)) return false;
      return shown->isMove ? m.to && Within(*m.to, shown->to) : !m.to;
    });
    EXPECT_TRUE(right) << when << ": at " << h.time() << " s the hand points from " << shown->from.x
                       << ", " << shown->from.y << " to " << shown->to.x << ", " << shown->to.y
                       << ", which is none of " << moves.size() << " right moves";
    const std::vector<std::string> faults =
        testing_support::LayoutFaults(h.world(), &hint->handImage->gameObject());
    EXPECT_TRUE(faults.empty()) << when << ": " << (faults.empty() ? "" : faults.front());
    if (!right || !faults.empty()) failed = true;
    return true;
  }

  // Checks every frame for the given time.
  void Watch(const std::string& when, double seconds) {
    h.RunUntil(
        [&] {
          CheckHint(when);
          return failed;
        },
        seconds, kFrame);
  }
  // Watches until a hand shows, at most `seconds`; true when one did.
  bool WatchForHint(const std::string& when, double seconds) {
    return h.RunUntil([&] { return CheckHint(when) || failed; }, seconds, kFrame) && !failed;
  }

  void CloseAdIfShown() {
    auto* ads = h.world().Get<AdNetwork>();
    if (ads && ads->showingInterstitial()) ads->PressClose();
    h.StepFrames(2);
  }
  GameObject& ButtonOf(Component& dialog, const char* name) {
    GameObject* found = nullptr;
    const std::function<void(GameObject&)> walk = [&](GameObject& o) {
      for (const auto& c : o.children()) {
        if (!found && c->name == name && c->activeInHierarchy()) found = c.get();
        walk(*c);
      }
    };
    walk(dialog.gameObject());
    if (!found) throw std::runtime_error(std::string("no ") + name + " on the dialog");
    return *found;
  }

  // Makes the move the hand shows, through the pointer, as a child would.
  void FollowHint() {
    const std::optional<Shown> shown = HintOnShow();
    if (!shown) return;
    if (shown->isMove) {
      h.Drag(shown->from, shown->to, 12);
    } else {
      h.TapAt(shown->from);
    }
  }

  testing_support::TempFolder folder;
  SdlImageCodec codec;
  testing_support::SceneHarness h;
  game::HintManager* hint = nullptr;
  game::DialogManager* dialogs = nullptr;
  bool failed = false;
};

}  // namespace

TEST_P(HintsPointAtRightMoves, OnAFreshStartAfterEveryReplayAndThroughEveryRound) {
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(dialogs, nullptr);
  const testing_support::LevelSolver solve = testing_support::FindLevelSolver(id());
  ASSERT_NE(solve, nullptr);

  // A fresh start: the level's first hint, left to show a while.
  WatchForHint("on a fresh start", kHintWait);
  ASSERT_FALSE(failed);
  Watch("on a fresh start", 3);
  ASSERT_FALSE(failed);

  // Replayed from the pause dialog while a hand shows: the new deal's hint or none, never the
  // old one. Three times, so that a new deal whose answer lies where the old one did cannot
  // hide a hand left over.
  for (int replay = 0; replay < 3; ++replay) {
    WatchForHint("before a replay from the pause dialog", kHintWait);
    GameObject* pause = h.world().Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    h.Tap(*pause);
    h.StepSeconds(0.5);
    ASSERT_TRUE(dialogs->pauseDialog->IsShown());
    h.Tap(ButtonOf(*dialogs->pauseDialog, "ReplayButton"));
    CloseAdIfShown();
    Watch("after a replay from the pause dialog", 2);
    ASSERT_FALSE(failed);
  }

  // Through the rounds: every hint followed as soon as it shows, and checked on each frame of
  // every round the level deals.
  for (int move = 0; move < 60 && !dialogs->winDialog->IsShown(); ++move) {
    if (!WatchForHint("in the rounds of the level", kHintWait)) break;
    FollowHint();
    h.StepSeconds(0.2, kFrame);
  }
  ASSERT_FALSE(failed);
  if (!dialogs->winDialog->IsShown()) solve(h);
  ASSERT_FALSE(HasFatalFailure());
  game::WinDialogManager& win = *dialogs->winDialog;
  ASSERT_TRUE(h.RunUntil([&] { return win.gameObject().activeInHierarchy(); }, 8, kFrame));
  h.StepSeconds(2, kFrame);

  // Replayed from the win dialog.
  h.Tap(ButtonOf(win, "ReplayButton"));
  WatchForHint("after a replay from the win dialog", kHintWait);
  ASSERT_FALSE(failed);
  Watch("after a replay from the win dialog", 3);
}

INSTANTIATE_TEST_SUITE_P(Playable, HintsPointAtRightMoves,
                         ::testing::ValuesIn(game::PlayableActivities().begin(),
                                             game::PlayableActivities().end()),
                         [](const ::testing::TestParamInfo<game::ActivityDescriptor>& info) {
                           return std::string(game::ActivityIDName(info.param.id));
                         });
