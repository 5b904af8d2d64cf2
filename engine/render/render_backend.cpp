#include "engine/render/render_backend.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Read straight from what holds the points: bounds are found for commands every frame the screen
// is drawn in parts, so they must not copy the points out first.
template <class Items, class Position>
Rect BoundsOf(const Items& items, Position position) {
  if (items.empty()) return {};
  float x0 = std::numeric_limits<float>::max(), y0 = x0;
  float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  for (const auto& item : items) {
    const Vec2 p = position(item);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Rect BoundsOfPoints(std::span<const Vec2> points) {
  return BoundsOf(points, [](Vec2 p) { return p; });
}

Rect BoundsOfVertices(std::span<const DrawVertex> vertices) {
  return BoundsOf(vertices, [](const DrawVertex& v) { return v.position; });
}

Rect RenderBackend::Bounds(const DrawCommand& command) {
  if (command.kind != DrawCommand::Kind::Text) return BoundsOfVertices(command.vertices);
  const Rect& b = command.text.box;
  const Vec2 corners[] = {Vec2{b.x, b.y}, Vec2{b.xMax(), b.y}, Vec2{b.xMax(), b.yMax()},
                          Vec2{b.x, b.yMax()}};
  Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = command.text.transform.Apply(corners[i]).xy();
  return BoundsOfPoints(points);
}

}  // namespace engine
