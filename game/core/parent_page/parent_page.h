#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/parent_page/parent_settings.h"
#include "game/core/progress/activity_id.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ParentGate;
class VolumeSlider;

/// The grown-ups' page behind the parent's gate: the music and effects volumes, relaxed mode,
/// ads, which activities the menu shows, each activity's progress and starting over. Every
/// change is stored at once (ParentSettings) and put into effect. Played by pointer, or by
/// keys: up and down move the focus, left and right move a slider, Return or Space presses,
/// Escape closes. On the page's root object, hidden until opened.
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
  /// Something the keys can reach, in the order up and down go through them.
  struct Focusable {
    engine::Ref<engine::RectTransform> rect;
    std::function<void()> press;    // Return or Space
    std::function<void(int)> step;  // left (-1) and right (+1); none: they move the focus
  };

  static constexpr const char* START_OVER_INSTRUCTION = "Hold 3 seconds to clear all stars";

  // Set in the prefab.
  engine::Ref<ParentGate> gate;  // asked again before starting over
  engine::Ref<VolumeSlider> musicSlider, effectsSlider;
  SwitchView relaxedSwitch, adsSwitch;
  std::vector<ActivityView> activities;
  std::vector<Focusable> focusables;
  engine::Ref<engine::RectTransform> focusRing;  // drawn around the focused control

  /// Shows the page with the stored settings and the progress as it is now.
  void Open();
  void Close();
  bool IsOpen() const;

  void OnMusicVolume(int percent);
  void OnEffectsVolume(int percent);
  void ToggleRelaxedMode();
  void ToggleAds();
  /// Shows or hides the activity's tile on the menu; the last one shown stays.
  void ToggleActivity(ActivityID id);
  /// Asks for a second hold of the gate; then the progress starts over.
  void AskStartOver();

  const ParentSettings& settings() const { return _settings; }
  int focused() const { return _focused; }

  void Update() override;

 private:
  void Store();
  void Show();
  void ShowProgress();
  void StartOver();
  void MoveFocus(int delta);
  void ShowFocus();

  ParentSettings _settings;
  int _focused = 0;
  bool _keysUsed = false;  // the ring shows once a key moved or pressed
  int _openedFrame = -1;   // the key that opened the page does not act on it
};

}  // namespace game
