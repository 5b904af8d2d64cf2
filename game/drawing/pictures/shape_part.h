#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game::drawing {

/// One fillable part of a picture: a white sprite with a shape collider. A fill sets the
/// colour it fades to; the fade stops once the colour is reached, so a still picture does no
/// work.
class ShapePart : public engine::Component {
 public:
  static constexpr float colorLerpSpeed = 7;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  int initialSortingOrder = 0;  // the picture's own order for the part
  engine::Color targetColor = engine::Color::White();

  void Awake() override;
  void Update() override;

  /// Fades towards the target colour (called every frame).
  void LerpToColor(float deltaTime);
  bool IsFading() const;
  /// Starts the fade towards the colour.
  void SetColor(engine::Color color);
  void ApplyInitialColor() { SetColor(engine::Color::White()); }
  void ApplyInitialSortingOrder();
  /// The colour shown now and the target, both at once.
  void ShowColorNow(engine::Color color);
  void SetSortingOrder(int order);
  int SortingOrder() const;
};

}  // namespace game::drawing
