#include "game/drawing/pictures/shape_part.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game::drawing {

namespace {
// Closer than this on every channel, the colour is the target's: less than a 255th, so the
// last step is invisible.
constexpr float kSettled = 0.5f / 255;

bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < kSettled && std::abs(a.g - b.g) < kSettled &&
         std::abs(a.b - b.b) < kSettled && std::abs(a.a - b.a) < kSettled;
}
}  // namespace

void ShapePart::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ShapePart::Update() {
  LerpToColor(world().clock().deltaTime);
  if (IsFading()) gameObject().world().frames().RequestFrame();
}

void ShapePart::SetColor(engine::Color color) {
  targetColor = color;
  // The fade may be set after this frame's update of the part: the next frame starts it.
  if (IsFading()) gameObject().world().frames().RequestFrame();
}

bool ShapePart::IsFading() const {
  return spriteRenderer && spriteRenderer->color != targetColor;
}

void ShapePart::LerpToColor(float deltaTime) {
  if (!IsFading()) return;
  engine::Color& shown = spriteRenderer->color;
  const float t = std::min(1.0f, colorLerpSpeed * deltaTime);
  shown = engine::Lerp(shown, targetColor, t);
  if (Near(shown, targetColor)) shown = targetColor;
}

void ShapePart::ApplyInitialSortingOrder() {
  SetSortingOrder(initialSortingOrder);
}

void ShapePart::ShowColorNow(engine::Color color) {
  targetColor = color;
  if (spriteRenderer) spriteRenderer->color = color;
}

void ShapePart::SetSortingOrder(int order) {
  if (spriteRenderer) spriteRenderer->sortingOrder = order;
}

int ShapePart::SortingOrder() const {
  return spriteRenderer ? spriteRenderer->sortingOrder : 0;
}

}  // namespace game::drawing
