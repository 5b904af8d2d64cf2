#include "game/activities/crossword/spoken_word_card.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/activities/crossword/crossword_manager.h"

namespace game {

void SpokenWordCard::OnPointerClick(const engine::PointerEventData&) {
  auto* manager = gameObject().GetComponentInParent<CrosswordManager>();
  auto* text = gameObject().GetComponentInChildren<engine::Text>();
  if (manager && text) manager->SayWord(text->text);
}

}  // namespace game
