#include "engine/render/texture_coverage.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Looks at every texel of the block [x0, x1) x [y0, y1) once and says what it holds.
struct BlockScan {
  bool anyVisible = false, allOpaque = true, oneColour = true;
  std::uint32_t first = 0;
};

BlockScan Scan(const Texture& t, int x0, int y0, int x1, int y1) {
  BlockScan scan;
  bool seen = false;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = &t.pixels[(static_cast<std::size_t>(y) * t.width + x0) * 4];
    for (int x = x0; x < x1; ++x, row += 4) {
      std::uint32_t texel = 0;
      std::memcpy(&texel, row, 4);
      const std::uint8_t alpha = row[3];
      scan.anyVisible |= alpha != 0;
      scan.allOpaque &= alpha == 255;
      if (!seen) scan.first = texel, seen = true;
      scan.oneColour &= texel == scan.first;
    }
  }
  return scan;
}

}  // namespace

TextureCoverage::TextureCoverage(const Texture& texture) : _version(texture.version) {
  const std::size_t need =
      static_cast<std::size_t>(std::max(texture.width, 0)) * std::max(texture.height, 0) * 4;
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < need) return;
  _columns = (texture.width + CELL - 1) / CELL;
  _rows = (texture.height + CELL - 1) / CELL;
  _cells.resize(static_cast<std::size_t>(_columns) * _rows);
  for (int cy = 0; cy < _rows; ++cy)
    for (int cx = 0; cx < _columns; ++cx) {
      // The cell grown by one texel each way, within the picture (its edge texels repeat).
      const int x0 = std::max(cx * CELL - 1, 0), y0 = std::max(cy * CELL - 1, 0);
      const int x1 = std::min((cx + 1) * CELL + 1, texture.width);
      const int y1 = std::min((cy + 1) * CELL + 1, texture.height);
      const BlockScan scan = Scan(texture, x0, y0, x1, y1);
      Cell& cell = _cells[Index(cx, cy)];
      if (!scan.anyVisible)
        cell.fill = CellFill::Empty;
      else if (scan.oneColour)
        cell = {CellFill::Solid, scan.first};
      else
        cell.fill = scan.allOpaque ? CellFill::Opaque : CellFill::Mixed;
    }
  GatherBlocks(0, _columns, 0, _rows, _wholeBlocks);
}

void TextureCoverage::GatherBlocks(int cx0, int cx1, int cy0, int cy1,
                                   std::vector<CellBlock>& blocks) const {
  const auto alike = [&](int x, int y, CellFill fill, const Color& solid) {
    return Fill(x, y) == fill && (fill != CellFill::Solid || SolidColor(x, y) == solid);
  };
  std::size_t openFrom = 0;  // blocks from here on end at the row above
  for (int y = cy0; y < cy1; ++y) {
    const std::size_t rowStart = blocks.size();
    for (int x = cx0; x < cx1;) {
      const CellFill fill = Fill(x, y);
      const Color solid = fill == CellFill::Solid ? SolidColor(x, y) : Color{};
      int end = x + 1;
      while (end < cx1 && alike(end, y, fill, solid)) ++end;
      auto above = std::find_if(
          blocks.begin() + static_cast<std::ptrdiff_t>(openFrom),
          blocks.begin() + static_cast<std::ptrdiff_t>(rowStart), [&](const CellBlock& b) {
            return b.y1 == y && b.x0 == x && b.x1 == end && b.fill == fill && b.solid == solid;
          });
      if (above != blocks.begin() + static_cast<std::ptrdiff_t>(rowStart))
        above->y1 = y + 1;
      else
        blocks.push_back({x, end, y, y + 1, fill, solid});
      x = end;
    }
    // Blocks that did not reach this row are finished; keep the open ones together at the end.
    auto finished =
        std::stable_partition(blocks.begin() + static_cast<std::ptrdiff_t>(openFrom), blocks.end(),
                              [&](const CellBlock& b) { return b.y1 <= y; });
    openFrom = static_cast<std::size_t>(finished - blocks.begin());
  }
}

Color TextureCoverage::SolidColor(int x, int y) const {
  std::uint8_t bytes[4];
  std::memcpy(bytes, &_cells[Index(x, y)].rgba, 4);
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

}  // namespace engine
