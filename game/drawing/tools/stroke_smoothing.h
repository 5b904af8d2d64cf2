#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace game::drawing {

/// The smoothed path of a stroke: a cubic Bezier curve between each two recorded points, with
/// handles along the neighbours' direction (tangent scale 0.3), each curve sampled by adaptive
/// subdivision until its pieces are short or straight.

/// The whole path rebuilt from all points: the straightforward rule, kept as the reference the
/// incremental smoother is measured against. Fewer than two points give nothing.
std::vector<engine::Vec3> SmoothStroke(const std::vector<engine::Vec3>& points);

/// The same path, kept up to date while a stroke grows. A new point only changes the handle of
/// the point before it, so only the last curve is redone and one curve is added: constant work
/// per point, however long the stroke, and exactly the points of a full rebuild.
class IncrementalSmoother {
 public:
  void Clear();
  void AddPoint(engine::Vec3 point);
  const std::vector<engine::Vec3>& points() const { return _points; }
  /// The smoothed path (empty below two points).
  const std::vector<engine::Vec3>& path() const { return _path; }
  /// Index of the first path point that the last AddPoint changed or added, so a renderer
  /// need only rewrite the tail.
  std::size_t firstChanged() const { return _firstChanged; }

 private:
  void AppendCurve(std::size_t from);
  std::vector<engine::Vec3> _points;
  std::vector<engine::Vec3> _path;
  std::vector<std::size_t> _curveStarts;  // where each curve's own points begin in _path
  std::size_t _firstChanged = 0;
};

}  // namespace game::drawing
