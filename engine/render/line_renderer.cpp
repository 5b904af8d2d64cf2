#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  _positions.resize(static_cast<std::size_t>(std::max(count, 0)));
  ++_positionsVersion;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) return;
  _positions[static_cast<std::size_t>(index)] = position;
  ++_positionsVersion;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? _positions[static_cast<std::size_t>(index)]
                                               : Vec3{};
}

WorldRibbon LineRenderer::Look() const {
  return {startWidth, endWidth, &colorGradient, material.get(), numCapVertices, textureMode};
}

Affine LineRenderer::ToTarget(const Affine& worldToTarget) const {
  return useWorldSpace ? worldToTarget : worldToTarget * transform().LocalToWorld();
}

void LineRenderer::BuildTriangles(const Affine& worldToTarget, std::vector<DrawVertex>& out) const {
  const Affine toTarget = ToTarget(worldToTarget);
  thread_local std::vector<Vec2> pixels;
  pixels.clear();
  for (const Vec3& p : _positions) pixels.push_back(toTarget.Apply(p).xy());
  BuildRibbon(pixels, Look().ToPixels(worldToTarget), out);
}

LineRenderer::BuildKey LineRenderer::KeyFor(const Affine& worldToTarget) const {
  return {_positionsVersion,
          worldToTarget,
          ToTarget(worldToTarget),
          startWidth,
          endWidth,
          material.get(),
          material ? material->color : Color::White(),
          material ? material->mainTexture.get() : nullptr,
          numCapVertices,
          textureMode};
}

void LineRenderer::Draw(DrawContext& context) const {
  const BuildKey key = KeyFor(context.worldToTarget);
  if (!(_built.key == key && _built.gradient == colorGradient)) {
    _built.vertices.clear();
    BuildTriangles(context.worldToTarget, _built.vertices);
    _built.key = key;
    _built.gradient = colorGradient;
  }
  Look().Emit(context.list, _built.vertices);
}

}  // namespace engine
