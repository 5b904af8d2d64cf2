#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace engine {

/// A polyline drawn as a ribbon of triangles: widths from start to end, a colour gradient along
/// it, optional rounded ends and a stretched or tiled texture.
class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;  // false: positions are in the object's local space
  float startWidth = 0.1f;    // world units
  float endWidth = 0.1f;
  Gradient colorGradient = Gradient::Solid(Color::White());
  int numCapVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  MaterialPtr material;  // none: plain colour

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Grows (with copies of the origin) or shrinks the point list.
  void SetPositionCount(int count);
  /// Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& positions() const { return positions_; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }

  void Draw(DrawContext& context) const override;
  /// The line's triangles in the pixels of the given world-to-target map.
  void BuildTriangles(const Affine& worldToTarget, std::vector<DrawVertex>& out) const;

 private:
  WorldRibbon Look() const;
  std::vector<Vec3> positions_;
};

}  // namespace engine
