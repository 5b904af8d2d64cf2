#include "game/activities/crossword/crossword_letter_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/crossword/html_color.h"

namespace game {

namespace {

/// Whether the pointer is pressed now. The mouse enters cells while it merely hovers; only a
/// pressed pointer (a finger on the glass, a held button) selects letters.
bool IsPressed(const engine::PointerEventData& eventData) {
  return eventData.eligibleForClick || eventData.dragging;
}

}  // namespace

void CrosswordLetterHandler::Awake() {
  // Parsed before any start, so the manager's first level build already restores this colour.
  TryParseHtmlColor(nonCrossedColorStr, nonCrossedColor);
  crossedColor = nonCrossedColor;
}

void CrosswordLetterHandler::Start() {
  if (engine::GameObject* found = world().FindWithTag(CrosswordManager::TAG)) {
    canvas = found;
    manager = found->GetComponent<CrosswordManager>();
  }
}

engine::Image* CrosswordLetterHandler::Background() const {
  return gameObject().GetComponent<engine::Image>();
}

engine::Text* CrosswordLetterHandler::Label() const {
  if (transform().childCount() == 0) return nullptr;
  return transform().GetChild(0).gameObject().GetComponent<engine::Text>();
}

std::string CrosswordLetterHandler::Letter() const {
  const engine::Text* label = Label();
  return label ? label->text : std::string();
}

void CrosswordLetterHandler::SetLetter(char letter) {
  if (engine::Text* label = Label()) {
    label->text = std::string(1, letter);
    label->gameObject().SetActive(true);
  }
}

void CrosswordLetterHandler::UpdateColor(bool isTouched) {
  engine::Image* background = Background();
  if (!background) return;
  if (isTouched) {
    background->color = engine::Color::Clear();
  } else {
    background->color = IsCrossed() ? crossedColor : nonCrossedColor;
  }
}

void CrosswordLetterHandler::Cross(engine::Color color) {
  ++crossedNum;
  crossedColor = color;
  UpdateColor(false);
}

void CrosswordLetterHandler::UnCross() {
  crossedNum = 0;
  crossedColor = nonCrossedColor;
  UpdateColor(false);
}

void CrosswordLetterHandler::Touch() {
  UpdateColor(true);
  if (CrosswordManager* m = manager.Get()) m->OnLetterTouched(*this);
}

void CrosswordLetterHandler::OnPointerEnter(const engine::PointerEventData& eventData) {
  if (IsPressed(eventData)) Touch();
}

void CrosswordLetterHandler::OnPointerDown(const engine::PointerEventData&) {
  // The cell under the finger as it lands: it was entered before the press counted.
  Touch();
}

void CrosswordLetterHandler::OnPointerUp(const engine::PointerEventData&) {
  if (CrosswordManager* m = manager.Get()) m->ReleaseSelection();
}

void CrosswordLetterHandler::OnBeginDrag(const engine::PointerEventData& eventData) {
  // The cell takes the drag so the press stays its own (its release comes back here); the
  // manager moves the finger trail.
  if (CrosswordManager* m = manager.Get()) m->OnBeginDrag(eventData);
}

void CrosswordLetterHandler::OnDrag(const engine::PointerEventData& eventData) {
  if (CrosswordManager* m = manager.Get()) m->OnDrag(eventData);
}

}  // namespace game
