#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// What one square cell of a picture holds, as linear filtering reads it: the cell's texels and
/// the ring of texels around it (a pixel drawn at the cell's edge blends in its neighbours).
enum class CellFill : std::uint8_t {
  Empty,   // every texel fully transparent: drawing it changes nothing
  Solid,   // every texel of one colour (and one alpha): a plain colour shows the same
  Opaque,  // every texel opaque: no blending needed
  Mixed,   // anything else
};

/// A block of cells [x0, x1) x [y0, y1) that is drawn alike (Solid ones of the same colour).
struct CellBlock {
  int x0, x1, y0, y1;
  CellFill fill;
  Color solid;
};

/// A coarse map of a picture's cells, so a software GPU can skip what is transparent and draw
/// what is opaque without reading the texture or the screen under it: such a driver spends its
/// time per pixel, and blending and filtering are most of a pixel's price.
class TextureCoverage {
 public:
  static constexpr int CELL = 16;  // texels along each side of a cell

  explicit TextureCoverage(const Texture& texture);

  int columns() const { return _columns; }
  int rows() const { return _rows; }
  /// The cell at column `x`, row `y` (row 0 at the top of the picture).
  CellFill Fill(int x, int y) const { return _cells[Index(x, y)].fill; }
  /// The colour of a Solid cell (straight RGBA).
  Color SolidColor(int x, int y) const;
  /// The texture version the map was made from.
  std::uint32_t version() const { return _version; }

  /// The cells of columns [cx0, cx1) and rows [cy0, cy1) joined into blocks of alike cells:
  /// per row, runs of alike cells; a run exactly below an alike run of the row above extends it.
  void GatherBlocks(int cx0, int cx1, int cy0, int cy1, std::vector<CellBlock>& blocks) const;
  /// Those blocks for the whole picture, gathered once with the map: a quad of the whole
  /// picture is cut every frame it is drawn.
  const std::vector<CellBlock>& wholeBlocks() const { return _wholeBlocks; }

 private:
  struct Cell {
    CellFill fill = CellFill::Mixed;
    std::uint32_t rgba = 0;  // a Solid cell's colour, bytes in memory order
  };
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _columns + x; }

  int _columns = 0, _rows = 0;
  std::uint32_t _version = 0;
  std::vector<Cell> _cells;
  std::vector<CellBlock> _wholeBlocks;
};

}  // namespace engine
