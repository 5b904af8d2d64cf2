/*
 * Passes a tap on a card to the panel, together with the card's own image and the odd flag set
 * when the group was dealt.
 */
#include "game/activities/find_odd/image_data.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/find_odd/play_panel_manager.h"

namespace game {

void ImageData::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener(engine::ui_build::Bind(*this, &ImageData::OnButtonClick));
}

void ImageData::OnButtonClick() {
  PlayPanelManager* panel = playPanel.Get();
  // This is the card's image, not the art's, so the pulse scales the card with the art on it.
  auto* image = gameObject().GetComponent<engine::Image>();
  if (panel && image) panel->OnImageClicked(*image, isOdd);
}

}  // namespace game
