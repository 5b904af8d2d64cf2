#include "engine/render/quad_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where along the quad's side the texture coordinate `at` lies, 0 at `from` and 1 at `to`;
// the quad's own edges come out exact, so the pieces fill it to its very border.
float Along(float at, float from, float to) {
  if (at == from) return 0;
  if (at == to) return 1;
  return (at - from) / (to - from);
}

}  // namespace

bool CutQuad(const TextureCoverage& coverage, int textureWidth, int textureHeight,
             const Vec2 corners[4], Rect uv, Color tint, std::vector<QuadPiece>& out) {
  out.clear();
  if (coverage.columns() <= 0 || textureWidth <= 0 || textureHeight <= 0) return false;
  if (uv.width == 0 || uv.height == 0) return false;
  const Vec2 origin = corners[0];
  const Vec2 across = corners[1] - corners[0];  // along u
  const Vec2 down = corners[3] - corners[0];    // along v
  // Sides along the axes (a quarter turn included), and a parallelogram.
  const bool straight = (across.y == 0 && down.x == 0) || (across.x == 0 && down.y == 0);
  const Vec2 farCorner = origin + across + down;
  if (!straight || std::abs(farCorner.x - corners[2].x) > 1e-3f ||
      std::abs(farCorner.y - corners[2].y) > 1e-3f)
    return false;

  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  const float u0 = std::min(uv.x, uv.xMax()), u1 = std::max(uv.x, uv.xMax());
  const float v0 = std::min(uv.y, uv.yMax()), v1 = std::max(uv.y, uv.yMax());
  const float cell = TextureCoverage::CELL;
  const int cx0 = std::clamp(static_cast<int>(std::floor(u0 * w / cell)), 0, coverage.columns());
  const int cx1 = std::clamp(static_cast<int>(std::ceil(u1 * w / cell)), 0, coverage.columns());
  const int cy0 = std::clamp(static_cast<int>(std::floor(v0 * h / cell)), 0, coverage.rows());
  const int cy1 = std::clamp(static_cast<int>(std::ceil(v1 * h / cell)), 0, coverage.rows());

  // A quad of the whole picture (nearly all of them) takes the blocks made with the map; a part
  // of it gathers its own.
  std::vector<CellBlock> partBlocks;
  const bool whole = cx0 == 0 && cy0 == 0 && cx1 == coverage.columns() && cy1 == coverage.rows();
  if (!whole) coverage.GatherBlocks(cx0, cx1, cy0, cy1, partBlocks);
  for (const CellBlock& b : whole ? coverage.wholeBlocks() : partBlocks) {
    if (b.fill == CellFill::Empty) continue;
    // The block's texture region, inside the quad's.
    const float bu0 = std::max(static_cast<float>(b.x0) * cell / w, u0);
    const float bu1 = std::min(static_cast<float>(b.x1) * cell / w, u1);
    const float bv0 = std::max(static_cast<float>(b.y0) * cell / h, v0);
    const float bv1 = std::min(static_cast<float>(b.y1) * cell / h, v1);
    if (bu1 <= bu0 || bv1 <= bv0) continue;
    const float s0 = Along(bu0, uv.x, uv.xMax()), s1 = Along(bu1, uv.x, uv.xMax());
    const float t0 = Along(bv0, uv.y, uv.yMax()), t1 = Along(bv1, uv.y, uv.yMax());
    auto at = [&](float s, float t) { return origin + across * s + down * t; };
    QuadPiece& piece = out.emplace_back();
    piece.corners[0] = at(s0, t0);
    piece.corners[1] = at(s1, t0);
    piece.corners[2] = at(s1, t1);
    piece.corners[3] = at(s0, t1);
    piece.uv = {bu0, bv0, bu1 - bu0, bv1 - bv0};
    const bool opaqueCells =
        b.fill == CellFill::Opaque || (b.fill == CellFill::Solid && b.solid.a >= 1);
    piece.opaque = opaqueCells && tint.a >= 1;
    piece.textured = b.fill != CellFill::Solid;
    piece.color = piece.textured ? tint : b.solid * tint;
  }
  return true;
}

}  // namespace engine
