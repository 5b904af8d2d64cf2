#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/parent_page/parent_settings.h"
#include "game/core/progress/activity_id.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class KeyFocus;
class ParentGate;
class VolumeSlider;

/// The grown-ups' page behind the parent's gate: the music and effects volumes, relaxed mode,
/// ads, which activities the menu shows, each activity's progress and starting over. Every
/// change is stored at once (ParentSettings) and put into effect. Played by pointer, or by
/// keys (its KeyFocus; Escape closes). On the page's root object, hidden until opened.
class ParentPage : public engine::Component {
 public:
  /// A switch on the page: its back shows on or off in colour, its label in words.
  struct SwitchView {
    engine::Ref<engine::Image> back;
    engine::Ref<engine::Text> label;
  };
  /// An activity's place on the page: its tile picture and name (faded while the menu leaves
  /// it out) and its progress line.
  struct ActivityView {
    ActivityID id = ActivityID::EMPTY;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> progress;
  };
  static constexpr const char* START_OVER_INSTRUCTION = "Hold 3 seconds to clear all stars";

  // Set in the prefab.
  engine::Ref<ParentGate> gate;  // asked again before starting over
  engine::Ref<VolumeSlider> musicSlider, effectsSlider;
  SwitchView relaxedSwitch, adsSwitch;
  std::vector<ActivityView> activities;
  engine::Ref<KeyFocus> keys;  // the page's controls, in the order the keys go through them

  /// Shows the page with the stored settings and the progress as it is now.
  void Open();
  void Close();
  bool IsOpen() const;
  /// Open, or closed during this frame: the key that closed it is not heard behind it.
  bool OpenThisFrame() const;

  void OnMusicVolume(int percent);
  void OnEffectsVolume(int percent);
  void ToggleRelaxedMode();
  void ToggleAds();
  /// Shows or hides the activity's tile on the menu; the last one shown stays.
  void ToggleActivity(ActivityID id);
  /// Asks for a second hold of the gate; then the progress starts over.
  void AskStartOver();

  const ParentSettings& settings() const { return _settings; }

  void Update() override;

 private:
  void Store();
  void Show();
  void ShowProgress();
  void StartOver();

  ParentSettings _settings;
  int _openedFrame = -1;  // the key that opened the page does not act on it
  int _closedFrame = -1;
};

}  // namespace game
