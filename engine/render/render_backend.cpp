#include "engine/render/render_backend.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect BoundsOfPoints(std::span<const Vec2> points) {
  if (points.empty()) return {};
  float x0 = std::numeric_limits<float>::max(), y0 = x0;
  float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  for (const Vec2 p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect RenderBackend::Bounds(const DrawCommand& command) {
  std::vector<Vec2> points;
  if (command.kind == DrawCommand::Kind::Text) {
    const Rect& b = command.text.box;
    for (const Vec2 corner :
         {Vec2{b.x, b.y}, Vec2{b.xMax(), b.y}, Vec2{b.xMax(), b.yMax()}, Vec2{b.x, b.yMax()}})
      points.push_back(command.text.transform.Apply(corner).xy());
  } else {
    for (const DrawVertex& v : command.vertices) points.push_back(v.position);
  }
  return BoundsOfPoints(points);
}

}  // namespace engine
