#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/progress/activity_id.h"

namespace game {

class DataManager;
class IActivityLifeCycle;

/// One activity panel of the play scene: which activity it is and the panel object, whose
/// object carries the activity's manager.
struct ActivityObject {
  ActivityID _name = ActivityID::EMPTY;
  engine::Ref<engine::GameObject> _canvas;
};

/// Shows the panel of the activity chosen in the menu, and is the one way the dialogs hide,
/// show, pause, resume and restart it.
class PlayManager : public engine::Component {
 public:
  std::vector<ActivityObject> _activities;  // set in the scene, one per activity

  void Start() override;
  void HideActivity();
  void UnHideActivity();
  void PauseActivity();
  void ResumeActivity();
  void ResetActivity();

  ActivityID currentActivity() const { return _currActivity; }
  engine::GameObject* currentActivityObject() const { return _currActivityObject.Get(); }

 private:
  IActivityLifeCycle* LifeCycle() const;
  void SetShown(bool shown) const;

  engine::Ref<DataManager> _dataManager;
  ActivityID _currActivity = ActivityID::EMPTY;
  engine::Ref<engine::GameObject> _currActivityObject;
};

}  // namespace game
