#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/idle_hint.h"

namespace engine {
class GameObject;
}

namespace game {

class CellHandler;
class ChoiceImageHandler;

/// Runs a level of the square puzzle: deals the pieces of the level's picture into the tray in
/// random order, shows faint guides on the board, and once the tray is empty shows the whole
/// picture, pulses the board and opens the win dialog. An idle child is shown one piece moving
/// to its cell after a while without a drag.
class SquarePuzzleManager : public ActivityManager {
 public:
  static constexpr double HINT_IDLE_SECONDS = 8;
  static constexpr float HINT_MOVE_SECONDS = 3;
  static constexpr float GUIDE_ALPHA = 0.4f;
  static constexpr float PULSE_SCALE = 1.05f;
  static constexpr float PULSE_SECONDS = 1;  // each way
  static constexpr float WIN_DIALOG_DELAY = 1;

  SquarePuzzleManager() : ActivityManager(ActivityID::SQUARE_PUZZLE) {}

  // Set in the scene. A board's children are its cells, a tray's its slots; the board's own
  // picture shows the whole scene at the end.
  engine::Ref<engine::GameObject> puzzlePanel9, choicePanel9, puzzlePanel16, choicePanel16;
  /// Only the picture of its image is used: what an empty cell shows.
  engine::Ref<engine::GameObject> cellTemplate;
  FeedbackBursts likeParticles;

  void BuildLevel() override { SetLevel(); }
  void Update() override;

  /// Sets up the level `currentLevel`: the board and tray of its size, a fresh tray order and
  /// fresh blank cells.
  void SetLevel();
  /// Every move of a dragged piece: the child is busy, the hint goes away and waits again.
  void OnChoiceImageDragged();
  /// The board has pulsed: the win dialog.
  void FinishLevel();

  engine::GameObject* currPuzzlePanel() const { return _currPuzzlePanel.Get(); }
  engine::GameObject* currChoicePanel() const { return _currChoicePanel.Get(); }
  std::vector<ChoiceImageHandler*> Slots() const;
  std::vector<CellHandler*> Cells() const;
  bool hintArmed() const { return _hint.armed(); }

 protected:
  void OnPause() override;
  void OnResume() override;

 private:
  void ShowWholePicture();
  void PlayHint();

  engine::Ref<engine::GameObject> _currPuzzlePanel, _currChoicePanel;
  bool _moveToNextLevel = false;
  IdleHint _hint{HINT_IDLE_SECONDS};
};

}  // namespace game
