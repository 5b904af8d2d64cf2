#include "game/core/parent_gate/parent_gate.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void ParentGate::Ask(std::function<void()> onPassed, const std::string& instructionText) {
  _onPassed = std::move(onPassed);
  _holding = false;
  _keyHolding = false;
  _heldSeconds = 0;
  _askedFrame = engine::Time::frameCount();
  if (engine::Text* text = instruction.Get()) text->text = instructionText;
  ShowProgress();
  ShowNotice(false);
  gameObject().SetActive(true);
}

void ParentGate::Tell(const std::string& message) {
  _onPassed = nullptr;
  _holding = false;
  if (engine::Text* text = notice.Get()) text->text = message;
  ShowNotice(true);
  gameObject().SetActive(true);
  _noticeTimer = StartCoroutine(CloseAfterNotice());
}

engine::Routine ParentGate::CloseAfterNotice() {
  co_await engine::Wait(NOTICE_SECONDS);
  _noticeTimer = {};
  Close();
}

void ParentGate::ShowNotice(bool telling) {
  // A timer of an earlier message never closes the card shown now.
  if (_noticeTimer) StopCoroutine(_noticeTimer);
  _noticeTimer = {};
  for (const auto& part : askParts)
    if (part) part->SetActive(!telling);
  if (engine::Text* text = notice.Get()) text->gameObject().SetActive(telling);
}

void ParentGate::Close() {
  _onPassed = nullptr;
  if (_noticeTimer) StopCoroutine(_noticeTimer);
  _noticeTimer = {};
  _closedFrame = engine::Time::frameCount();
  gameObject().SetActive(false);
}

bool ParentGate::IsOpen() const {
  return gameObject().activeInHierarchy();
}

bool ParentGate::OpenThisFrame() const {
  return IsOpen() || _closedFrame == engine::Time::frameCount();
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
  _keyHolding = false;
  _heldSeconds = 0;
}

void ParentGate::FollowKeys() {
  using engine::Input;
  using engine::KeyCode;
  const bool fresh = engine::Time::frameCount() != _askedFrame;
  if (escapeCloses && fresh && Input::GetKeyDown(KeyCode::Escape)) {
    Close();
    return;
  }
  if (!_keyHolding && fresh &&
      (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))) {
    _keyHolding = true;
    OnHoldStarted();
  } else if (_keyHolding && !Input::GetKey(KeyCode::Return) && !Input::GetKey(KeyCode::Space)) {
    _keyHolding = false;
    OnHoldEnded();
  }
}

void ParentGate::Update() {
  FollowKeys();
  if (!_holding || !IsOpen()) return;
  _heldSeconds += world().clock().deltaTime;
  ShowProgress();
  if (_heldSeconds < HOLD_SECONDS) return;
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
