#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)]
                                               : Vec3{};
}

WorldRibbon LineRenderer::Look() const {
  return {startWidth, endWidth, &colorGradient, material.get(), numCapVertices, textureMode};
}

void LineRenderer::BuildTriangles(const Affine& worldToTarget, std::vector<DrawVertex>& out) const {
  const Affine toTarget =
      useWorldSpace ? worldToTarget : worldToTarget * transform().LocalToWorld();
  thread_local std::vector<Vec2> pixels;
  pixels.clear();
  for (const Vec3& p : positions_) pixels.push_back(toTarget.Apply(p).xy());
  BuildRibbon(pixels, Look().ToPixels(worldToTarget), out);
}

void LineRenderer::Draw(DrawContext& context) const {
  std::vector<DrawVertex> vertices;
  BuildTriangles(context.worldToTarget, vertices);
  Look().Emit(context.list, std::move(vertices));
}

}  // namespace engine
