#include "game/core/parent_gate/parent_gate.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void ParentGate::Ask(std::function<void()> onPassed) {
  _onPassed = std::move(onPassed);
  _holding = false;
  _heldSeconds = 0;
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
