#include "game/activities/crossword/canvas_space_renderers.h"

namespace game {

void CanvasTrail::LateUpdate() {
  // The canvas may have been rescaled with the window since the last frame.
  const float scale = CanvasScale();
  startWidth = canvasStartWidth * scale;
  endWidth = canvasEndWidth * scale;
  minVertexDistance = canvasMinVertexDistance * scale;
  TrailRenderer::LateUpdate();
}

void CanvasBurst::ApplyCanvasScale() {
  const float scale = CanvasScale();
  startSize = canvasStartSize * scale;
  endSize = canvasEndSize * scale;
  minSpeed = canvasMinSpeed * scale;
  maxSpeed = canvasMaxSpeed * scale;
  gravity = canvasGravity * scale;
}

void CanvasBurst::Awake() {
  ApplyCanvasScale();
  ParticleBurst::Awake();
}

void CanvasBurst::Update() {
  // Kept current every frame, so a burst started at any moment flies at the canvas's scale.
  ApplyCanvasScale();
  ParticleBurst::Update();
}

}  // namespace game
