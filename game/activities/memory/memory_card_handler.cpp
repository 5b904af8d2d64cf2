#include "game/activities/memory/memory_card_handler.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/activities/memory/memory_game_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

engine::GameObject* ChildOf(const engine::Transform& parent, int index) {
  return index < parent.childCount() ? &parent.GetChild(index).gameObject() : nullptr;
}

}  // namespace

void MemoryCardHandler::Start() {
  _soundsPlayer = SoundsPlayer::Find(world());
}

engine::GameObject* MemoryCardHandler::Front() const {
  return ChildOf(transform(), 0);
}
engine::GameObject* MemoryCardHandler::Back() const {
  return ChildOf(transform(), 1);
}

engine::Image* MemoryCardHandler::PictureImage() const {
  engine::GameObject* back = Back();
  engine::GameObject* picture = back ? ChildOf(back->transform(), 0) : nullptr;
  return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

void MemoryCardHandler::OnPointerClick(const engine::PointerEventData&) {
  MemoryGameManager* manager = memoryGameManager.Get();
  // A turning or shrinking card, or a try with two cards up, takes no clicks.
  if (!manager || engine::Tween::IsTweening(*this) || manager->IsFull()) return;
  if (manager->OnCardClicked(*this)) Flip();
}

void MemoryCardHandler::Flip() {
  SetTouchable(false);
  engine::Ref<MemoryCardHandler> self(this);
  engine::Tween::Rotate(*this, EDGE_ON, FLIP_TIME).OnComplete([self] {
    if (self) self->OnFirstRotationDone();
  });
  if (SoundsPlayer* sounds = _soundsPlayer.Get()) sounds->PlayFlipCardSound();
}

void MemoryCardHandler::OnFirstRotationDone() {
  Swap();
  engine::Ref<MemoryCardHandler> self(this);
  engine::Tween::Rotate(*this, {0, 0, 0}, FLIP_TIME).OnComplete([self] {
    if (self) self->SetTouchable(true);
  });
}

void MemoryCardHandler::Swap() {
  for (engine::GameObject* side : {Front(), Back()})
    if (side) side->SetActive(!side->activeSelf());
}

void MemoryCardHandler::Set(const std::string& imagePath) {
  if (engine::Image* picture = PictureImage()) {
    picture->sprite = engine::Resources::LoadSprite(world(), imagePath);
    // A missing picture leaves the side empty rather than a plain white square.
    picture->SetEnabled(picture->sprite != nullptr);
  }
  if (engine::GameObject* front = Front()) front->SetActive(true);
  if (engine::GameObject* back = Back()) back->SetActive(false);
}

void MemoryCardHandler::ResetPose() {
  engine::Tween::Cancel(*this);
  transform().localEulerAngles = {0, 0, 0};
  transform().localScale = {1, 1, 1};
  SetTouchable(true);
}

void MemoryCardHandler::Vanish() {
  for (engine::GameObject* side : {Front(), Back()})
    if (side) side->SetActive(false);
}

bool MemoryCardHandler::IsFaceUp() const {
  const engine::GameObject* back = Back();
  return back && back->activeSelf();
}

void MemoryCardHandler::SetTouchable(bool touchable) const {
  for (engine::GameObject* side : {Front(), Back()})
    if (side)
      if (auto* image = side->GetComponent<engine::Image>()) image->raycastTarget = touchable;
}

}  // namespace game
