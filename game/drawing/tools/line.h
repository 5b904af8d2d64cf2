#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "game/drawing/tools/stroke_smoothing.h"

namespace engine {
class LineRenderer;
}

namespace game::drawing {

/// The stroke being drawn: it gathers the pointer's points, keeps its smoothed path on its
/// line renderer and, for a pencil, drops drips as it goes. It is removed from its stroke when
/// the stroke ends; the drawn line stays.
class Line : public engine::Component {
 public:
  static constexpr float DRIP_INTERVAL = 0.15f;  // seconds between two drips
  static constexpr int ROUND_CAP_VERTICES = 6;

  engine::MaterialPtr material;
  engine::Gradient color = engine::Gradient::Solid(engine::Color::Black());
  engine::Ref<engine::LineRenderer> lineRenderer;
  float startWidth = 0.2f, endWidth = 0.2f;
  float offsetBetweenPoints = 0.05f;
  float pointZPosition = 0;
  int sortingOrder = 0;
  bool useBezier = true;
  bool createPaintLines = false;
  bool roundedEdges = true;  // a dot for a click; round ends for the drips
  double previousTime = 0;

  void Awake() override;

  void AddPoint(engine::Vec3 point);
  void SetMaterial(engine::MaterialPtr value);
  void SetWidth(float start, float end);
  void SetColor(const engine::Gradient& gradient);
  void SetSortingOrder(int order);
  int GetPointsCount() const { return static_cast<int>(_points.size()); }
  const std::vector<engine::Vec3>& points() const { return _points; }
  /// Shows the stroke as a round dot at its first point.
  void ShowDot();
  void CreatePaintLine(engine::Vec3 position);

 private:
  void ShowPath();
  std::vector<engine::Vec3> _points;
  bool _moved = false;  // a point away from the first was recorded
  IncrementalSmoother _smoother;
};

}  // namespace game::drawing
