#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Stands before everything that leaves the game (the store page, printing a drawing): a card
/// for grown-ups that asks them to hold a button for three seconds. A young child who cannot
/// read it taps, and a tap never passes; an adult passes in three seconds. Letting go or
/// sliding off the button starts the count again. On a keyboard, holding Return or Space once
/// the gate shows counts as holding the button. On the gate's root object, hidden until asked;
/// the same prefab (BuildParentGate) serves every scene.
class ParentGate : public engine::Component {
 public:
  static constexpr float HOLD_SECONDS = 3;
  /// How long a message to the grown-up stays on the card.
  static constexpr float NOTICE_SECONDS = 3;
  static constexpr const char* HOLD_INSTRUCTION = "Hold the button for 3 seconds";

  // Set in the prefab.
  engine::Ref<engine::Image> holdFill;  // fills from empty to full while the button is held
  engine::Ref<engine::Text> instruction;
  engine::Ref<engine::Text> notice;  // a message on the card, shown only by Tell
  /// The card's title, instruction, hold button and bar: hidden while the card tells.
  std::vector<engine::Ref<engine::GameObject>> askParts;
  /// The back key (Escape) closes the gate, where nothing else on the screen hears that key.
  bool escapeCloses = false;

  /// Shows the gate. `onPassed` runs once the button has been held long enough, after the
  /// gate has closed; asking while the gate is open replaces the action.
  void Ask(std::function<void()> onPassed) { Ask(std::move(onPassed), HOLD_INSTRUCTION); }
  /// The same, with an instruction that says what the hold will do.
  void Ask(std::function<void()> onPassed, const std::string& instructionText);
  /// Shows a short message on the gate's card, where the grown-up who just passed it looks
  /// (what became of what they asked for: "No printer found"). It closes by itself after
  /// NOTICE_SECONDS, or with the close button.
  void Tell(const std::string& message);
  /// Hides the gate without running the action (its close button).
  void Close();
  bool IsOpen() const;
  /// Open, or closed during this frame: a key that closed the gate is not heard again behind it.
  bool OpenThisFrame() const;

  /// The hold button's press and its end (released, or the pointer slid off it).
  void OnHoldStarted();
  void OnHoldEnded();

  void OnDisable() override;
  void Update() override;

 private:
  void ShowProgress() const;
  void ShowNotice(bool telling);
  engine::Routine CloseAfterNotice();
  /// Return or Space, pressed after the gate showed, holds the button until it is let go.
  void FollowKeys();

  std::function<void()> _onPassed;
  bool _holding = false;
  float _heldSeconds = 0;
  engine::RoutineHandle _noticeTimer;
  bool _keyHolding = false;
  int _askedFrame = -1;
  int _closedFrame = -1;  // a key already down when the gate was asked for does not count
};

/// The gate's hold button: tells the gate when it is pressed and when the press ends.
class GateHoldButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
 public:
  engine::Ref<ParentGate> gate;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnPointerExit(const engine::PointerEventData& eventData) override;
};

}  // namespace game
