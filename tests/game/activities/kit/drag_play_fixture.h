#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/registry/activity_registry.h"
#include "tests/game/core/play/play_shell_fixture.h"

namespace drag_play_test {

/// The play scene with one drag-and-drop activity, reached the way the menus reach it, and a
/// finger that can hold a piece and move it in small steps, as a child's finger does.
template <class Manager>
class DragPlayScene : public play_test::PlayShellTest {
 protected:
  static constexpr double kFrame = testing_support::SceneHarness::kFrame;

  void Open(game::ActivityID id, game::PanelBuilder build, int level, std::uint64_t seed = 7) {
    h.world().random().Seed(seed);
    PickActivity(id, level, false);
    LoadPanelScene(id, build,
                   [this](engine::GameObject& panel) { manager = panel.GetComponent<Manager>(); });
    // The play manager shows the panel as it starts; the panel's manager starts after it.
    h.StepFrames(2);
  }

  engine::Vec2 At(const engine::GameObject& object) const { return h.ScreenPointOf(object); }
  /// Presses on the object and moves a little, so its drag has begun.
  void Hold(const engine::GameObject& object) {
    _finger = At(object);
    h.PointerDown(_finger);
    MoveTo(_finger + engine::Vec2{0, -20}, 2);
  }
  /// Moves the held finger to the point in even steps, one frame each.
  void MoveTo(engine::Vec2 to, int frames = 8) {
    const engine::Vec2 from = _finger;
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      h.PointerMove(from + (to - from) * t);
    }
    _finger = to;
  }
  void Release() { h.PointerUp(_finger); }
  /// Opens the pause dialog as the back key does (the finger may be busy holding a piece).
  void Pause() {
    shell.dialogManager->ShowPauseDialog();
    h.StepSeconds(0.5);
  }
  void TapPlay() {
    h.Tap(shell.playButton->gameObject());
    h.StepSeconds(0.5);
  }
  void TapReplay() {
    h.Tap(shell.pauseReplayButton->gameObject());
    h.StepSeconds(0.5);
  }
  bool WinOpen() const { return shell.winDialog->gameObject().activeInHierarchy(); }

  Manager* manager = nullptr;

 private:
  engine::Vec2 _finger;
};

}  // namespace drag_play_test
