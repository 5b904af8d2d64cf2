#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// A word card that says its word when tapped, so a child who cannot read yet hears what to
/// look for. The word is the card's text; the crossword manager above it has the sound.
class SpokenWordCard : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace game
