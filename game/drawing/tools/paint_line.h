#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class LineRenderer;
}

namespace game::drawing {

/// A drip of paint under a pencil stroke: a short line that runs down to its end and thins out,
/// easing ever slower. Once it is within a tenth of a pixel of its end it is settled and stops
/// updating, so a picture full of drips costs nothing while the child looks at it.
class PaintLine : public engine::Component {
 public:
  static constexpr float SETTLED = 0.001f;  // world units: a tenth of a pixel at 100 px a unit

  engine::Ref<engine::LineRenderer> lineRenderer;
  bool isLerping = false;
  float startWidth = 0, endWidth = 0, targetWidth = 0;
  float widthLerpSpeed = 1, moveLerpSpeed = 1;
  engine::Vec3 firstPoint, secondPoint, targetPoint;

  void Awake() override;
  void Update() override;

  void Begin();
  /// One easing step of `deltaTime` seconds.
  void Step(float deltaTime);
  void SetWidthDetails(float start, float target) {
    startWidth = endWidth = start;
    targetWidth = target;
  }
  void SetPointsDetails(engine::Vec3 first, engine::Vec3 target) {
    firstPoint = secondPoint = first;
    targetPoint = target;
  }
  void SetMoveLerpSpeed(float speed) { moveLerpSpeed = speed; }
  void SetWidthLerpSpeed(float speed) { widthLerpSpeed = speed; }
  engine::LineRenderer* GetLineRenderer() const { return lineRenderer.Get(); }

 private:
  void Apply();
};

}  // namespace game::drawing
