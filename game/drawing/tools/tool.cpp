#include "game/drawing/tools/tool.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game::drawing {

namespace {
constexpr float kSelectedScale = 1.2f;
}

void ShowButtonSelection(engine::GameObject& button, bool selected) {
  const float s = selected ? kSelectedScale : 1;
  button.transform().localScale = {s, s, 1};
}

engine::Color ToolContent::MainColor() const {
  return gradientColor.colorKeys.empty() ? engine::Color::White()
                                         : gradientColor.colorKeys.front().color;
}

engine::SpritePtr ToolContent::ButtonSprite() const {
  const auto* image = gameObject().GetComponent<engine::Image>();
  return image ? image->sprite : nullptr;
}

void ToolContent::ShowSelection(bool selected) {
  ShowButtonSelection(gameObject(), selected);
}

engine::SpritePtr Tool::ButtonSprite() const {
  const auto* image = gameObject().GetComponent<engine::Image>();
  return image ? image->sprite : nullptr;
}

void Tool::ShowContentPicture(const ToolContent& content) {
  auto* image = gameObject().GetComponent<engine::Image>();
  const auto* shown = content.gameObject().GetComponent<engine::Image>();
  if (!image || !shown) return;
  image->sprite = shown->sprite;
  image->color = shown->color;
}

void Tool::ShowSelection(bool selected) {
  ShowButtonSelection(gameObject(), selected);
}

}  // namespace game::drawing
