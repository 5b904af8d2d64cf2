#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "game/core/progress/activity_id.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class ActivityData;
class DataManager;
class DialogManager;
class GameData;
class HintManager;
class StarsManager;

/// The part of the activity contract that is the same for every activity: how a manager
/// starts, hands a won level to the win dialog, and what it does when the dialog calls back.
/// An activity manager holds one, sets its two scene fields, and passes only what is its own:
/// how to build the level `currentLevel` of its record.
///
///   start      find the record owner and the hint hand, build the level, reset the timer
///   show win   pause the timer, set the gained-stars flag, open the win dialog
///   next       AdvanceLevel with the stars left, build the new level, reset the timer, log
///              the level event "<ACTIVITY>_<new currentLevel>"
///   replay     build the same level again, reset the timer
///   ad closed  reset the timer to the level's full time
class ActivityContract {
 public:
  /// What each activity gives.
  struct Steps {
    /// Builds the level `currentLevel` of the record (required).
    std::function<void()> buildLevel;
    /// The timer budget of the level; the record's GetTimeForLevel() when not given.
    std::function<int64_t()> timeForLevel;
    /// Handed to the timer; running out of time never ends a level, so most pass none.
    std::function<void()> onTimeUp;
  };
  /// The three actions handed to the win dialog.
  struct WinActions {
    std::function<void()> onNextLevel;
    std::function<void()> onReplay;
    std::function<void()> onAdClosed;
  };

  /// `owner` is the activity manager holding this contract: the actions handed out do nothing
  /// once it is gone.
  ActivityContract(engine::Component& owner, ActivityID activity, Steps steps);

  // The activity's fields set in the scene.
  engine::Ref<StarsManager> starsManager;
  engine::Ref<DialogManager> dialogManager;

  /// The start of the activity: finds the object tagged "DataManager" and the one tagged
  /// "HintManager", builds the level and resets the timer.
  void Start(const engine::World& world);

  /// The show-win step with the contract's own next, replay and ad-closed actions.
  void ShowWin(float delay);
  /// The same with actions of the activity's own (which usually call the contract's steps
  /// below and add their extras).
  void ShowWin(float delay, WinActions actions);
  /// The contract's own actions, for an activity that wraps only some of them.
  WinActions DefaultActions();

  void NextLevel();
  void Replay();
  void AdClosed();
  /// Restarts the timer with the full time of the level `currentLevel`.
  void ResetTimer();
  void PauseTimer();
  void ResumeTimer();

  ActivityID activity() const { return _activity; }
  DataManager* dataManager() const { return _dataManager.Get(); }
  GameData* data() const;
  /// The activity's own record, or nullptr without a record owner.
  ActivityData* record() const;
  HintManager* hintManager() const { return _hintManager.Get(); }
  int StarsLeft() const;

 private:
  /// Stops the hint hand, then builds the level `currentLevel`.
  void BuildLevel();
  std::function<void()> Guarded(void (ActivityContract::*step)());
  void PrefetchWinChoices();

  engine::Ref<engine::Component> _owner;
  ActivityID _activity;
  Steps _steps;
  engine::Ref<DataManager> _dataManager;
  engine::Ref<HintManager> _hintManager;
};

}  // namespace game
