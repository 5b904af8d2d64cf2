#include "game/drawing/tools/paint_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"

namespace game::drawing {

void PaintLine::Awake() {
  if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
}

void PaintLine::Update() {
  if (isLerping) Step(world().clock().deltaTime);
  // A running drip moves on in the next frame; a settled one asks for none.
  if (isLerping) gameObject().world().frames().RequestFrame();
}

void PaintLine::Begin() {
  isLerping = true;
  Apply();
  gameObject().world().frames().RequestFrame();
}

void PaintLine::Step(float deltaTime) {
  const float move = std::min(1.0f, moveLerpSpeed * deltaTime);
  secondPoint.x = engine::Lerp(secondPoint.x, targetPoint.x, move);
  secondPoint.y = engine::Lerp(secondPoint.y, targetPoint.y, move);
  endWidth = engine::Lerp(endWidth, targetWidth, std::min(1.0f, widthLerpSpeed * deltaTime));
  if (std::abs(secondPoint.x - targetPoint.x) < SETTLED &&
      std::abs(secondPoint.y - targetPoint.y) < SETTLED &&
      std::abs(endWidth - targetWidth) < SETTLED) {
    isLerping = false;
  }
  Apply();
}

void PaintLine::Apply() {
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(2);
  lineRenderer->SetPosition(0, firstPoint);
  lineRenderer->SetPosition(1, secondPoint);
  lineRenderer->SetWidth(startWidth, endWidth);
}

}  // namespace game::drawing
