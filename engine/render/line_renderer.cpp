/*
 * Turns a list of points into ribbon triangles and keeps them until something that shaped them
 * changes. Draw makes a key from the present inputs, compares it with the one stored beside the
 * cached vertices, and lays the ribbon out again only on a mismatch. Points are not compared one
 * by one: a version counter stands for them, so code that alters positions_ must also bump it.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
  ++positionsVersion_;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
  ++positionsVersion_;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)]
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
  // Points go through the object's own transform for local lines, but widths below scale by
  // worldToTarget alone, so scaling the object moves the points without thickening the line.
  for (const Vec3& p : positions_) pixels.push_back(toTarget.Apply(p).xy());
  BuildRibbon(pixels, Look().ToPixels(worldToTarget), out);
}

LineRenderer::BuildKey LineRenderer::KeyFor(const Affine& worldToTarget) const {
  // The material's colour and texture are stored beside its pointer, so editing a shared material
  // in place also forces a rebuild.
  return {positionsVersion_,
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
  // A fresh key has version 0 while positionsVersion_ starts at 1, so the first Draw builds.
  if (!(built_.key == key && built_.gradient == colorGradient)) {
    built_.vertices.clear();
    BuildTriangles(context.worldToTarget, built_.vertices);
    built_.key = key;
    built_.gradient = colorGradient;
  }
  // Emit takes its vertices by value, so this passes a copy and the cache stays filled for the
  // next frame.
  Look().Emit(context.list, built_.vertices);
}

}  // namespace engine
