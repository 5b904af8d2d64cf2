#pragma once

#include <cstdint>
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

  int positionCount() const { return static_cast<int>(_positions.size()); }
  /// Grows (with copies of the origin) or shrinks the point list.
  void SetPositionCount(int count);
  /// Out-of-range indices are ignored (and read as the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) {
    _positions = std::move(positions);
    ++_positionsVersion;
  }
  const std::vector<Vec3>& positions() const { return _positions; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }

  void Draw(DrawContext& context) const override;
  /// The line's triangles in the pixels of the given world-to-target map.
  void BuildTriangles(const Affine& worldToTarget, std::vector<DrawVertex>& out) const;

 private:
  // What a line's triangles are made from, but for its colours. A line whose triangles were
  // built from what it is now (every finished stroke of a drawing) hands those on instead of
  // laying its ribbon out again each frame.
  struct BuildKey {
    std::uint64_t positionsVersion = 0;  // 0: nothing built yet
    Affine worldToTarget, toTarget;      // the camera's, and with the object's own for local points
    float startWidth = 0, endWidth = 0;
    const Material* material = nullptr;
    Color tint;
    const Texture* texture = nullptr;
    int capVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    bool operator==(const BuildKey&) const = default;
  };
  struct Built {
    BuildKey key;
    Gradient gradient;
    std::vector<DrawVertex> vertices;
  };

  WorldRibbon Look() const;
  Affine ToTarget(const Affine& worldToTarget) const;
  BuildKey KeyFor(const Affine& worldToTarget) const;
  std::vector<Vec3> _positions;
  std::uint64_t _positionsVersion = 1;  // changes with every change of the points
  mutable Built _built;
};

}  // namespace engine
