// Cutting a picture's quad along its cells: what is left out, what loses its blending, and that
// the pieces still cover exactly the picture's visible part.
#include "engine/render/quad_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/texture_coverage.h"

namespace {

using engine::CellFill;
using engine::Color;
using engine::QuadPiece;
using engine::Rect;
using engine::Texture;
using engine::TextureCoverage;
using engine::Vec2;

constexpr int CELL = TextureCoverage::CELL;

// A picture one cell high, each cell column filled by `paint(x, y)`.
template <typename Paint>
engine::TexturePtr Picture(int cells, Paint paint) {
  auto t = Texture::Create("cells", cells * CELL, CELL);
  for (int y = 0; y < CELL; ++y)
    for (int x = 0; x < t->width; ++x) {
      const Color c = paint(x, y);
      std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * t->width + x) * 4];
      p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = static_cast<std::uint8_t>(c.a * 255);
    }
  return t;
}

// Red, red, three transparent cells, then a cell of two blues and a cell of half-white.
engine::TexturePtr SevenCells() {
  return Picture(7, [](int x, int y) {
    switch (x / CELL) {
      case 0:
      case 1:
        return Color::Rgb(0xFF0000);
      case 5:
        return Color::Rgb(y % 2 ? 0x0000FF : 0x000080);
      case 6:
        return Color{1, 1, 1, 0.5f};
      default:
        return Color::Clear();
    }
  });
}

TEST(TextureCoverageTest, CellsAreJudgedWithTheTexelsAroundThemThatFilteringReads) {
  const auto picture = SevenCells();
  const TextureCoverage coverage(*picture);
  ASSERT_EQ(coverage.columns(), 7);
  ASSERT_EQ(coverage.rows(), 1);
  // Cells that touch a cell of another kind are mixed: the second red one and the first clear
  // one, the clear one beside the blues, the blues and the half-white.
  const CellFill expected[] = {CellFill::Solid, CellFill::Mixed, CellFill::Mixed, CellFill::Empty,
                               CellFill::Mixed, CellFill::Mixed, CellFill::Mixed};
  for (int x = 0; x < 7; ++x) EXPECT_EQ(coverage.Fill(x, 0), expected[x]) << "cell " << x;
  EXPECT_EQ(coverage.SolidColor(0, 0), Color::Rgb(0xFF0000));
}

TEST(TextureCoverageTest, OpaqueSolidEmptyAndTranslucentCells) {
  // Wide enough that each kind has a cell whose neighbours are alike.
  const auto picture = Picture(12, [](int x, int y) {
    switch (x / (3 * CELL)) {
      case 0:
        return Color::Clear();
      case 1:
        return Color::Rgb(0x00FF00);
      case 2:
        return Color::Rgb(y % 2 ? 0x0000FF : 0x000080);
      default:
        return Color{1, 1, 1, 0.5f};
    }
  });
  const TextureCoverage coverage(*picture);
  EXPECT_EQ(coverage.Fill(1, 0), CellFill::Empty);
  EXPECT_EQ(coverage.Fill(4, 0), CellFill::Solid);
  EXPECT_EQ(coverage.Fill(7, 0), CellFill::Opaque);
  EXPECT_EQ(coverage.Fill(10, 0), CellFill::Solid) << "one colour, even see-through";
  EXPECT_LT(coverage.SolidColor(10, 0).a, 1.0f);
}

TEST(TextureCoverageTest, APictureWithoutPixelsHasNoCells) {
  auto target = Texture::CreateRenderTarget("target", 64, 64);
  EXPECT_EQ(TextureCoverage(*target).columns(), 0);
}

// The quad's area each kind of piece covers, in target pixels.
struct Areas {
  float plainOpaque = 0, plainBlended = 0, texturedOpaque = 0, texturedBlended = 0;
  float total() const { return plainOpaque + plainBlended + texturedOpaque + texturedBlended; }
};

Areas Measure(const std::vector<QuadPiece>& pieces) {
  Areas a;
  for (const QuadPiece& p : pieces) {
    const float area =
        std::abs((p.corners[2].x - p.corners[0].x) * (p.corners[2].y - p.corners[0].y));
    (p.textured ? (p.opaque ? a.texturedOpaque : a.texturedBlended)
                : (p.opaque ? a.plainOpaque : a.plainBlended)) += area;
  }
  return a;
}

TEST(QuadPiecesTest, TransparentCellsAreLeftOutAndSolidOnesBecomePlainColour) {
  const auto picture = SevenCells();
  const TextureCoverage coverage(*picture);
  // Drawn twice its size: 224 x 32 pixels at (10, 20).
  const Vec2 corners[4] = {{10, 20}, {234, 20}, {234, 52}, {10, 52}};
  std::vector<QuadPiece> pieces;
  ASSERT_TRUE(CutQuad(coverage, picture->width, picture->height, corners, {0, 0, 1, 1},
                      Color::White(), pieces));
  const Areas a = Measure(pieces);
  EXPECT_FLOAT_EQ(a.plainOpaque, 32 * 32) << "the first red cell";
  EXPECT_FLOAT_EQ(a.texturedBlended, 5 * 32 * 32) << "the mixed cells";
  EXPECT_FLOAT_EQ(a.total(), 6 * 32 * 32) << "the clear cell between clear ones is left out";
  const auto red =
      std::find_if(pieces.begin(), pieces.end(), [](const QuadPiece& p) { return !p.textured; });
  ASSERT_NE(red, pieces.end());
  EXPECT_EQ(red->color, Color::Rgb(0xFF0000));
  EXPECT_EQ(red->corners[0], (Vec2{10, 20}));
  EXPECT_EQ(red->corners[2], (Vec2{42, 52}));
}

TEST(QuadPiecesTest, AFlippedOrPartRegionMapsEachPieceToItsOwnTexels) {
  const auto picture = SevenCells();
  const TextureCoverage coverage(*picture);
  const Vec2 corners[4] = {{0, 0}, {112, 0}, {112, 16}, {0, 16}};
  std::vector<QuadPiece> pieces;
  // Read from right to left: the red cell, the texture's left end, lands on the quad's right.
  ASSERT_TRUE(CutQuad(coverage, picture->width, picture->height, corners, {1, 0, -1, 1},
                      Color::White(), pieces));
  const auto red =
      std::find_if(pieces.begin(), pieces.end(), [](const QuadPiece& p) { return !p.textured; });
  ASSERT_NE(red, pieces.end());
  EXPECT_FLOAT_EQ(std::min(red->corners[0].x, red->corners[1].x), 96);
  EXPECT_FLOAT_EQ(std::max(red->corners[0].x, red->corners[1].x), 112);
  // Only the left quarter of the texture, under two cells, stretched over the quad:
  // every piece stays inside it and they fill it.
  ASSERT_TRUE(CutQuad(coverage, picture->width, picture->height, corners, {0, 0, 0.25f, 1},
                      Color::White(), pieces));
  EXPECT_FLOAT_EQ(Measure(pieces).total(), 112 * 16);
  for (const QuadPiece& p : pieces) {
    EXPECT_GE(p.uv.x, 0);
    EXPECT_LE(p.uv.xMax(), 0.25f + 1e-6f);
  }
}

TEST(QuadPiecesTest, ASeeThroughTintKeepsEveryPieceBlended) {
  const auto picture = SevenCells();
  const TextureCoverage coverage(*picture);
  const Vec2 corners[4] = {{0, 0}, {112, 0}, {112, 16}, {0, 16}};
  std::vector<QuadPiece> pieces;
  ASSERT_TRUE(CutQuad(coverage, picture->width, picture->height, corners, {0, 0, 1, 1},
                      Color{1, 1, 1, 0.5f}, pieces));
  const Areas a = Measure(pieces);
  EXPECT_EQ(a.plainOpaque + a.texturedOpaque, 0);
  EXPECT_FLOAT_EQ(a.plainBlended, 16 * 16);
}

TEST(QuadPiecesTest, QuadsThatAreTurnedOrHaveNoRegionAreDrawnWhole) {
  const auto picture = SevenCells();
  const TextureCoverage coverage(*picture);
  std::vector<QuadPiece> pieces;
  const Vec2 turned[4] = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
  EXPECT_FALSE(CutQuad(coverage, picture->width, picture->height, turned, {0, 0, 1, 1},
                       Color::White(), pieces));
  const Vec2 straight[4] = {{0, 0}, {112, 0}, {112, 16}, {0, 16}};
  EXPECT_FALSE(CutQuad(coverage, picture->width, picture->height, straight, {0, 0, 0, 1},
                       Color::White(), pieces));
  EXPECT_TRUE(pieces.empty());
  // A quarter turn still runs along the axes.
  const Vec2 quarter[4] = {{16, 0}, {16, 112}, {0, 112}, {0, 0}};
  EXPECT_TRUE(CutQuad(coverage, picture->width, picture->height, quarter, {0, 0, 1, 1},
                      Color::White(), pieces));
  EXPECT_FLOAT_EQ(Measure(pieces).total(), 6 * 16 * 16);
}

}  // namespace
