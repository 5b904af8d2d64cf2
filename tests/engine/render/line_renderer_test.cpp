#include "engine/render/line_renderer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/render/material.h"
#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

using engine::LineRenderer;
using engine::Vec3;

class LineRendererTest : public RenderFixture {
 protected:
  LineRenderer& AddLine(std::vector<Vec3> points, float width, int caps) {
    auto& line = world().CreateObject("line").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetWidth(width, width);
    line.numCapVertices = caps;
    return line;
  }
  std::vector<engine::DrawVertex> Build(const LineRenderer& line) {
    std::vector<engine::DrawVertex> out;
    line.BuildTriangles(_camera.WorldToTarget(), out);
    return out;
  }
  engine::Rect Extent(const std::vector<engine::DrawVertex>& v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : v) {
      x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
      y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  engine::Camera& _camera = AddCamera("camera");  // 100 px per unit, origin at (640, 384)
};

TEST_F(LineRendererTest, VertexCountFollowsSegmentsAndCaps) {
  struct Case {
    std::vector<Vec3> points;
    int caps;
    std::size_t vertices;
  };
  // Joints add no vertices of their own. The last case has four segments, 4 * 6 = 24, and two ends
  // of 5 + 1 fan triangles with three vertices each, 2 * 3 * 6 = 36, so 60 in all. The fifth has
  // four points but one repeat, which leaves two segments and 12 vertices.
  const Case cases[] = {
      {{}, 0, 0},
      {{{0, 0}}, 4, 0},          // one point: nothing to draw
      {{{0, 0}, {0, 0}}, 4, 0},  // repeated points count once
      {{{0, 0}, {1, 0}}, 0, 6},  // one segment: two triangles
      {{{0, 0}, {1, 0}, {1, 0}, {2, 1}}, 0, 12},
      {{{0, 0}, {1, 0}}, 3, 6 + 2 * 3 * 4},  // each end: a fan of caps + 1 triangles
      {{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 0}}, 5, 24 + 2 * 3 * 6},
  };
  for (const Case& c : cases) {
    auto& line = AddLine(c.points, 0.2f, c.caps);
    EXPECT_EQ(Build(line).size(), c.vertices)
        << c.points.size() << " points, " << c.caps << " caps";
  }
}

TEST_F(LineRendererTest, WidthAndRoundEndsSetTheExtent) {
  auto& square = AddLine({{-1, 0}, {1, 0}}, 0.2f, 0);
  // From x = -1 to 1 is 540 to 740 px, and a width of 0.2 is 10 px on either side of y = 384.
  // Without caps nothing reaches past the end points.
  EXPECT_EQ(Extent(Build(square)), (engine::Rect{540, 374, 200, 20}));

  // Rounded ends reach half the width past each end point (7 cap vertices: one lies on the
  // line's axis).
  auto& round = AddLine({{-1, 0}, {1, 0}}, 0.2f, 7);
  // Seven cap vertices split the half circle into eight steps of 22.5 degrees, so the fourth sits
  // at 90 degrees, straight out from the end. With an even count no vertex would lie there and the
  // extent would fall short of the full radius.
  const engine::Rect r = Extent(Build(round));
  EXPECT_NEAR(r.x, 530, 1e-3f);
  EXPECT_NEAR(r.width, 220, 1e-3f);
  EXPECT_NEAR(r.height, 20, 1e-3f);

  // Width narrows from start to end.
  auto& taper = AddLine({{0, 0}, {2, 0}}, 0.4f, 0);
  // AddLine gave both ends 0.4, so just the far end is narrowed here.
  taper.endWidth = 0.0f;
  const auto v = Build(taper);
  // In a segment's six vertices, 0 and 5 are the two edges at its start, 1 and 2 the two at its
  // end. A width of 0.4 puts the first pair 40 px apart.
  EXPECT_NEAR(std::abs(v[0].position.y - v[5].position.y), 40, 1e-3f);  // the start's two edges
  EXPECT_NEAR(v[1].position.y, v[2].position.y, 1e-3f);                 // the end is a point
}

TEST_F(LineRendererTest, MitredCornerKeepsTheWidthOfBothArms) {
  auto& corner = AddLine({{0, 0}, {1, 0}, {1, 1}}, 0.2f, 0);
  const engine::Rect r = Extent(Build(corner));
  // The outer corner sits at (1.1, -0.1): both arms keep their 10 px half width.
  EXPECT_NEAR(r.xMax(), 740 + 10, 1e-2f);
  // Target y grows downward, so the corner's world y of -0.1 gives the largest value, 394.
  EXPECT_NEAR(r.yMax(), 384 + 10, 1e-2f);
}

TEST_F(LineRendererTest, LocalSpaceFollowsTheObject) {
  auto& line = AddLine({{0, 0}, {1, 0}}, 0.2f, 0);
  line.useWorldSpace = false;
  line.transform().localPosition = {1, 1, 0};
  const engine::Rect r = Extent(Build(line));
  // The local origin is now at world (1, 1), which is pixel (740, 284). The line is 20 px high, so
  // its centre is compared and not its top.
  EXPECT_NEAR(r.x, 740, 1e-3f);
  EXPECT_NEAR(r.center().y, 284, 1e-3f);
}

TEST_F(LineRendererTest, TiledTextureRepeatsEveryLineWidthWithinZeroToOne) {
  auto& line = AddLine({{0, 0}, {1, 0}}, 0.25f, 0);
  line.material = std::make_shared<engine::Material>();
  line.material->mainTexture = engine::Texture::Create("dots", 8, 8);
  line.textureMode = engine::LineTextureMode::Tile;
  const auto tiled = Build(line);
  // The texture is square, so a tile is as long as the line is wide, 25 px. Each of the four tiles
  // gets a quad of its own, which is how u can restart at 0 instead of running on to 4.
  EXPECT_EQ(tiled.size(), 4u * 6);  // 100 px long, a tile every 25 px
  for (const auto& v : tiled) {
    EXPECT_GE(v.uv.x, 0.0f);
    EXPECT_LE(v.uv.x, 1.0f);
  }

  line.textureMode = engine::LineTextureMode::Stretch;
  const auto stretched = Build(line);
  // Stretching needs a single quad, with u going from 0 at the segment's start to 1 at its end.
  ASSERT_EQ(stretched.size(), 6u);
  EXPECT_FLOAT_EQ(stretched[0].uv.x, 0);
  EXPECT_FLOAT_EQ(stretched[1].uv.x, 1);
}

TEST_F(LineRendererTest, GradientColoursRunAlongTheLineAndDrawUsesTheMaterial) {
  auto& line = AddLine({{0, 0}, {1, 0}, {3, 0}}, 0.2f, 0);
  line.colorGradient = engine::Gradient::Between(engine::Color::Black(), engine::Color::White());
  line.material = std::make_shared<engine::Material>();
  line.material->color = {1, 0, 0, 1};
  line.material->mainTexture = engine::Texture::Create("ink", 4, 4);
  const auto v = Build(line);
  EXPECT_NEAR(v[1].color.r, 1.0f / 3, 1e-4f);  // a third of the way along, red from the tint
  EXPECT_FLOAT_EQ(v[1].color.g, 0);
  _harness.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "ink");
}

// A line keeps the triangles it drew while nothing that shapes them changes, so a drawing full of
// finished strokes is not laid out again every frame; any change must show in the next frame.
TEST_F(LineRendererTest, AnUnchangedLineDrawsTheSameTrianglesAndEveryChangeShowsAtOnce) {
  auto& line = AddLine({{0, 0}, {1, 0}, {1, 1}}, 0.2f, 4);
  auto material = std::make_shared<engine::Material>();
  line.material = material;
  const auto drawn = [&] {
    _harness.StepFrames(1);
    const auto* view = _recorder->screenView();
    return view && view->list.size() == 1 ? view->list.commands()[0].vertices
                                          : std::vector<engine::DrawVertex>{};
  };
  const auto same = [](const std::vector<engine::DrawVertex>& a,
                       const std::vector<engine::DrawVertex>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) {
             return x.position == y.position && x.uv == y.uv && x.color == y.color;
           });
  };
  std::vector<engine::DrawVertex> before = drawn();
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(same(drawn(), before)) << "nothing changed";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a point moved",
       [&] {
         line.SetPosition(1, {2, 0, 0});
       }},
      {"a point added",
       [&] {
         line.SetPositionCount(4);
         line.SetPosition(3, {0, 2, 0});
       }},
      {"all points replaced",
       [&] {
         line.SetPositions({{0, 0}, {-1, -1}});
       }},
      {"the width", [&] { line.SetWidth(0.4f, 0.1f); }},
      {"the colours",
       [&] {
         line.colorGradient =
             engine::Gradient::Between(engine::Color::Rgb(0xFF0000), engine::Color::Rgb(0x0000FF));
       }},
      {"the material's tint", [&] { material->color = engine::Color::Rgb(0x00FF00); }},
      {"a texture",
       [&] {
         material->mainTexture = engine::Texture::Create("t", 4, 4, engine::Color::White());
         line.textureMode = engine::LineTextureMode::Tile;
       }},
      {"the round ends", [&] { line.numCapVertices = 0; }},
      {"the camera moved", [&] { _camera.transform().localPosition.x += 0.5f; }},
      {"the camera zoomed", [&] { _camera.orthographicSize *= 2; }},
      {"local points on a moved object",
       [&] {
         line.useWorldSpace = false;
         line.transform().localPosition = {0.5f, 0.5f, 0};
       }},
  };
  for (const Change& change : changes) {
    change.apply();
    const std::vector<engine::DrawVertex> after = drawn();
    EXPECT_FALSE(same(after, before)) << change.what;
    EXPECT_TRUE(same(after, Build(line))) << change.what;
    before = after;
  }
}

}  // namespace
}  // namespace render_test
