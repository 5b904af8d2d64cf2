#pragma once

#include "engine/core/game_object.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_burst.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"

namespace game {

/// A world renderer that lives under a UI canvas and draws as part of that canvas's picture: in
/// the canvas's space, right over the canvas's own graphics, whether the canvas is a screen
/// overlay or lies in front of a camera. Without a canvas above it, it draws as the plain
/// renderer does.
template <class R>
class CanvasDrawn : public R {
 public:
  engine::DrawOrder Order() const override {
    const engine::Canvas* canvas = OwnCanvas();
    // The canvas's own order; the hierarchy order then puts this right after the canvas.
    return canvas ? canvas->Order() : R::Order();
  }
  void Draw(engine::DrawContext& context) const override {
    const engine::Canvas* canvas = OwnCanvas();
    if (!canvas) {
      R::Draw(context);
      return;
    }
    engine::DrawContext own{context.list, context.camera, canvas->WorldToScreen(),
                            context.targetSize};
    R::Draw(own);
  }

 protected:
  const engine::Canvas* OwnCanvas() const {
    return this->gameObject().template GetComponentInParent<engine::Canvas>();
  }
  /// World units per canvas unit, so sizes can be given on the 1280 x 768 reference screen.
  float CanvasScale() const {
    const engine::Canvas* canvas = OwnCanvas();
    return canvas ? canvas->rootCanvas()->transform().lossyScale().y : 1.0f;
  }
};

/// The finger trail of a UI panel; widths and distances are in canvas units.
class CanvasTrail : public CanvasDrawn<engine::TrailRenderer> {
 public:
  float canvasStartWidth = 28;
  float canvasEndWidth = 6;
  float canvasMinVertexDistance = 4;

  void LateUpdate() override;
};

/// A particle burst over a UI panel; sizes, speeds and gravity are in canvas units.
class CanvasBurst : public CanvasDrawn<engine::ParticleBurst> {
 public:
  float canvasStartSize = 64;
  float canvasEndSize = 20;
  float canvasMinSpeed = 220;
  float canvasMaxSpeed = 480;
  float canvasGravity = 500;

  void Awake() override;
  void Update() override;

 private:
  /// Writes the canvas-unit settings into the burst's world-unit ones.
  void ApplyCanvasScale();
};

}  // namespace game
