#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture_coverage.h"

namespace engine {

/// A part of a textured quad, drawn the cheapest way that shows the same pixels.
struct QuadPiece {
  bool textured = true;  // false: a plain colour (the part is one solid colour)
  bool opaque = false;   // covers what is under it, so it needs no blending
  Vec2 corners[4];       // target pixels: top-left, top-right, bottom-right, bottom-left
  Rect uv;               // the texture region, as DrawList::AddQuad takes it
  Color color;
};

/// Cuts a textured quad (corners top-left, top-right, bottom-right, bottom-left; region `uv` of
/// the texture; tinted by `tint`) along its texture's cells: fully transparent cells are left
/// out, solid ones become plain colour, opaque ones need no blending, neighbouring cells alike
/// join into one piece. Only a quad whose sides run along the target's axes is cut (then every
/// piece's edges are exactly the lines their neighbours share); for any other quad, or a
/// region of no size, it returns false and `out` is left empty.
bool CutQuad(const TextureCoverage& coverage, int textureWidth, int textureHeight,
             const Vec2 corners[4], Rect uv, Color tint, std::vector<QuadPiece>& out);

}  // namespace engine
