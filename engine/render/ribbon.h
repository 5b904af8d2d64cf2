#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"

namespace engine {

enum class LineTextureMode {
  Stretch,  // the texture runs once over the whole length
  Tile,     // the texture repeats every line width (square tiles)
};

/// How a ribbon (the body of a line or trail) is laid out, all in target pixels.
struct RibbonStyle {
  float startWidth = 1;
  float endWidth = 1;
  const Gradient* gradient = nullptr;  // colour from start (0) to end (1); none: white
  Color tint = Color::White();         // multiplies the gradient (the material colour)
  int capVertices = 0;                 // extra vertices of each rounded end; 0: square ends
  /// Texture repeat length in pixels; 0 stretches the texture once over the whole ribbon.
  float tileLength = 0;
};

/// Appends the triangles of a ribbon through the points (target pixels). Width and colour run
/// from the start to the end by distance along the ribbon. Each segment is two triangles (split
/// where a tiled texture repeats, since the GPU clamps texture coordinates); joints are mitred;
/// rounded ends are fans of capVertices + 1 triangles. Repeated points are skipped; fewer than
/// two distinct points draw nothing.
void BuildRibbon(std::span<const Vec2> points, const RibbonStyle& style,
                 std::vector<DrawVertex>& out);

/// Pixels per world unit of a world-to-target map (its x/y area scale).
float PixelsPerUnit(const Affine& worldToTarget);

/// The look of a line or trail given in world units, for a target with this world-to-target map.
struct WorldRibbon {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  const Gradient* gradient = nullptr;
  const Material* material = nullptr;
  int capVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  RibbonStyle ToPixels(const Affine& worldToTarget) const;
  /// Adds the triangles (if any) as one command painted with the material.
  void Emit(DrawList& list, std::vector<DrawVertex> vertices) const;
};

}  // namespace engine
