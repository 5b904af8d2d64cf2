#pragma once

#include "engine/core/component.h"
#include "game/core/play/activity_contract.h"
#include "game/core/play/activity_life_cycle.h"
#include "game/core/progress/activity_id.h"

namespace game {

class ActivityData;

/// The base of every activity manager: the component the play scene shows and hides, the life
/// cycle its dialogs drive, and the contract steps all activities share. An activity writes
/// `BuildLevel` (the level `currentLevel` of its record) and whatever its own play needs.
///
///   Start    the contract's start: record owner and hint hand found, level built, timer reset
///   Pause    the star timer stops, then `OnPause`
///   Resume   the star timer goes on, then `OnResume`
///   Reset    the contract's replay (the same level again, full time), unless overridden
class ActivityManager : public engine::Component, public IActivityLifeCycle {
 public:
  explicit ActivityManager(ActivityID activity)
      : contract{*this, activity, {.buildLevel = [this] { BuildLevel(); }}} {}

  /// Start, win, next level, replay and ad closed; its star timer and dialog coordinator are
  /// set in the scene.
  ActivityContract contract;

  void Start() override { contract.Start(world()); }
  void Pause() override {
    contract.PauseTimer();
    OnPause();
  }
  void Resume() override {
    contract.ResumeTimer();
    OnResume();
  }
  void Reset() override { contract.Replay(); }

  /// Builds the level `currentLevel` of the record.
  virtual void BuildLevel() = 0;

  /// The level being played (0 without a record owner).
  int Level() const;
  /// The activity's own record, or null without a record owner.
  template <class T>
  T* Record() const {
    return dynamic_cast<T*>(contract.record());
  }

 protected:
  /// What the activity itself stops and starts again around a dialog.
  virtual void OnPause() {}
  virtual void OnResume() {}
};

}  // namespace game
