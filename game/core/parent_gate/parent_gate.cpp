/*
 * Runs an action only after a button has been held without a break for HOLD_SECONDS. Ask stores
 * the action and shows the gate, GateHoldButton passes on presses and releases, and Update counts
 * the time and fires the action.
 */
#include "game/core/parent_gate/parent_gate.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

void ParentGate::Ask(std::function<void()> onPassed) {
  _onPassed = std::move(onPassed);
  _holding = false;
  _heldSeconds = 0;
  // OnDisable resets the count but does not redraw, so the bar is emptied here before the card
  // appears.
  ShowProgress();
  gameObject().SetActive(true);
}

void ParentGate::Close() {
  _onPassed = nullptr;
  gameObject().SetActive(false);
}

bool ParentGate::IsOpen() const {
  return gameObject().activeInHierarchy();
}

void ParentGate::OnHoldStarted() {
  _holding = true;
  _heldSeconds = 0;
}

void ParentGate::OnHoldEnded() {
  _holding = false;
  _heldSeconds = 0;
  ShowProgress();
}

void ParentGate::OnDisable() {
  // A hold never carries over into the next time the gate is shown.
  _holding = false;
  _heldSeconds = 0;
}

void ParentGate::Update() {
  if (!_holding) return;
  _heldSeconds += engine::Time::deltaTime();
  ShowProgress();
  if (_heldSeconds < HOLD_SECONDS) return;
  // Taken out first because Close clears `_onPassed`. Running it last lets the action call Ask
  // again without Close wiping the new request.
  std::function<void()> passed = std::move(_onPassed);
  Close();
  if (passed) passed();
}

void ParentGate::ShowProgress() const {
  if (engine::Image* fill = holdFill.Get()) fill->SetFillAmount(_heldSeconds / HOLD_SECONDS);
}

void GateHoldButton::OnPointerDown(const engine::PointerEventData&) {
  if (ParentGate* g = gate.Get()) g->OnHoldStarted();
}

void GateHoldButton::OnPointerUp(const engine::PointerEventData&) {
  if (ParentGate* g = gate.Get()) g->OnHoldEnded();
}

void GateHoldButton::OnPointerExit(const engine::PointerEventData&) {
  if (ParentGate* g = gate.Get()) g->OnHoldEnded();
}

}  // namespace game
