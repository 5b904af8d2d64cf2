#include "engine/render/trail_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/ribbon.h"

namespace engine {

Vec3 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? _points[static_cast<std::size_t>(index)].position
                                               : Vec3{};
}

void TrailRenderer::DropExpired(double now) {
  while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
}

void TrailRenderer::LateUpdate() {
  const double now = world().clock().time;
  DropExpired(now);
  // A trail fades point by point until its last point expired.
  if (!_points.empty()) world().frames().RequestFrame();
  if (!emitting) return;
  const Vec3 here = transform().position();
  if (_recorded && Vec3::Distance(_lastRecorded, here) < minVertexDistance) return;
  _points.push_back({here, now});
  _lastRecorded = here;
  _recorded = true;
}

WorldRibbon TrailRenderer::Look() const {
  return {startWidth, endWidth, &colorGradient, material.get(), numCapVertices, textureMode};
}

void TrailRenderer::BuildTriangles(const Affine& worldToTarget,
                                   std::vector<DrawVertex>& out) const {
  thread_local std::vector<Vec2> pixels;
  pixels.clear();
  // Newest first: the head at the object, then back in time.
  if (emitting) pixels.push_back(worldToTarget.Apply(transform().position()).xy());
  for (auto it = _points.rbegin(); it != _points.rend(); ++it)
    pixels.push_back(worldToTarget.Apply(it->position).xy());
  BuildRibbon(pixels, Look().ToPixels(worldToTarget), out);
}

void TrailRenderer::Draw(DrawContext& context) const {
  std::vector<DrawVertex> vertices;
  BuildTriangles(context.worldToTarget, vertices);
  Look().Emit(context.list, std::move(vertices));
}

}  // namespace engine
