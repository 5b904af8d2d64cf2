/*
 * Lays a strip of triangles along a path of points. BuildRibbon drops repeated points, measures
 * the distance along the rest, makes one cross-section per point, and then joins neighbouring
 * sections with quads, splitting them where the texture repeats. Caps come last and reuse the
 * first and last sections, so they meet the body exactly. WorldRibbon converts a look in world
 * units to pixels beforehand and hands the finished triangles to a draw list. The working vectors
 * are kept per thread and cleared on each call, which saves allocations.
 */
#include "engine/render/ribbon.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kSamePoint = 1e-4f;  // pixels

// A zero vector stays zero instead of dividing by zero; BuildRibbon relies on this at the ends of
// the line and at full reversals.
Vec2 Normalized(Vec2 v) {
  const float len = v.Length();
  return len > 0 ? v / len : Vec2{0, 0};
}

Vec2 LeftNormal(Vec2 direction) {
  return {-direction.y, direction.x};
}

// One cross-section of the ribbon: both edges, colour and texture coordinate along it.
struct Section {
  Vec2 left, right;
  Color color;
  float u;  // distance / tile length
};

Section Mix(const Section& a, const Section& b, float f) {
  return {Lerp(a.left, b.left, f), Lerp(a.right, b.right, f), Lerp(a.color, b.color, f),
          Lerp(a.u, b.u, f)};
}

// Two triangles between sections a and b, with the texture coordinate ua..ub inside 0..1.
void AddQuad(const Section& a, const Section& b, float ua, float ub, std::vector<DrawVertex>& out) {
  const DrawVertex al{a.left, {ua, 0}, a.color}, ar{a.right, {ua, 1}, a.color};
  const DrawVertex bl{b.left, {ub, 0}, b.color}, br{b.right, {ub, 1}, b.color};
  out.insert(out.end(), {al, bl, br, al, br, ar});
}

// A half disc around `center`, bulging along `outward`, from the left edge to the right edge.
void AddCap(Vec2 center, Vec2 outward, float radius, const Section& edge, float u, int capVertices,
            std::vector<DrawVertex>& out) {
  const Vec2 side = Normalized(edge.left - center);
  const int steps = capVertices + 1;
  const DrawVertex hub{center, {u, 0.5f}, edge.color};
  Vec2 previous = edge.left;
  for (int k = 1; k <= steps; ++k) {
    // The angle sweeps half a turn, from the left edge through the outward direction to the right
    // edge. Two cap vertices make three triangles, ending at 60, 120 and 180 degrees.
    const float angle = kPi * static_cast<float>(k) / static_cast<float>(steps);
    const float c = std::cos(angle), s = std::sin(angle);
    // The last step takes the stored edge point instead of a computed one, so rounding leaves no
    // crack against the body.
    const Vec2 next = k == steps ? edge.right : center + (side * c + outward * s) * radius;
    out.insert(
        out.end(),
        {hub, DrawVertex{previous, {u, 0.5f - 0.5f * std::cos(angle - kPi / steps)}, edge.color},
         DrawVertex{next, {u, 0.5f - 0.5f * c}, edge.color}});
    previous = next;
  }
}

}  // namespace

float PixelsPerUnit(const Affine& m) {
  // The determinant is the area scale and its root the length scale: 200 by 50 pixels per unit
  // gives 100. The absolute value allows for maps that flip an axis.
  return std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]));
}

RibbonStyle WorldRibbon::ToPixels(const Affine& worldToTarget) const {
  const float ppu = PixelsPerUnit(worldToTarget);
  RibbonStyle style;
  style.startWidth = startWidth * ppu;
  style.endWidth = endWidth * ppu;
  style.gradient = gradient;
  style.tint = material ? material->color : Color::White();
  style.capVertices = capVertices;
  const bool textured = material && material->mainTexture;
  // Tiles are as long as the start width, even if the line tapers. The floor of one pixel keeps a
  // very thin line from being cut into huge numbers of quads.
  style.tileLength =
      textured && textureMode == LineTextureMode::Tile ? std::max(style.startWidth, 1.0f) : 0;
  return style;
}

void WorldRibbon::Emit(DrawList& list, std::vector<DrawVertex> vertices) const {
  if (vertices.empty()) return;
  list.AddTriangles(material ? material->mainTexture : nullptr, std::move(vertices));
}

void BuildRibbon(std::span<const Vec2> input, const RibbonStyle& style,
                 std::vector<DrawVertex>& out) {
  // Drop repeated points so every segment has a direction.
  thread_local std::vector<Vec2> points;
  thread_local std::vector<float> distance;
  points.clear();
  distance.clear();
  // Each point is compared with the last one kept, not the last one read, so a run of tiny steps
  // still adds a point once it has moved far enough.
  for (Vec2 p : input)
    if (points.empty() || Vec2::Distance(points.back(), p) > kSamePoint) points.push_back(p);
  const std::size_t n = points.size();
  // Two distinct points also guarantee that total is above zero for the divisions below.
  if (n < 2) return;

  distance.push_back(0);
  for (std::size_t i = 1; i < n; ++i)
    distance.push_back(distance.back() + Vec2::Distance(points[i - 1], points[i]));
  const float total = distance.back();
  // When stretching, the whole length is one tile, so u runs from 0 to 1 and no segment is split.
  const float tile = style.tileLength > 0 ? style.tileLength : total;

  thread_local std::vector<Section> sections;
  sections.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const float t = distance[i] / total;
    const float half = Lerp(style.startWidth, style.endWidth, t) * 0.5f;
    // The first point has no segment before it and the last has none after, so that direction
    // comes out as zero.
    const Vec2 before = Normalized(points[i] - points[i > 0 ? i - 1 : i]);
    const Vec2 after = Normalized(points[i + 1 < n ? i + 1 : i] - points[i]);
    Vec2 normal = LeftNormal(i == 0 ? after : i + 1 == n ? before : Normalized(before + after));
    if (normal == Vec2{0, 0}) normal = LeftNormal(before);  // a turn right back
    // Mitre: stretch the joint so both segments keep their width, but never beyond twice.
    const float cosHalf = normal.x * LeftNormal(after).x + normal.y * LeftNormal(after).y;
    // At a right-angle turn cosHalf is about 0.707, so a half width of 5 reaches 7.07 along the
    // joint. Below 0.5 the divisor is held, which caps the reach at 10. End points use 1, which
    // keeps their plain half width and matches the cap radius.
    const float reach = half / std::max(i == 0 || i + 1 == n ? 1.0f : cosHalf, 0.5f);
    const Color base = style.gradient ? style.gradient->Evaluate(t) : Color::White();
    sections.push_back({points[i] + normal * reach, points[i] - normal * reach, base * style.tint,
                        distance[i] / tile});
  }

  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Section& a = sections[i];
    const Section& b = sections[i + 1];
    // Split the segment wherever the texture repeats.
    float from = a.u;
    // From u 0.6 to 2.3 the pieces are 0.6 to 1, 1 to 2 and 2 to 2.3, drawn with texture
    // coordinates 0.6 to 1, 0 to 1 and 0 to 0.3.
    while (from < b.u) {
      const float to = std::min(b.u, std::floor(from) + 1.0f);
      const float span = b.u - a.u;
      const Section s = Mix(a, b, (from - a.u) / span), e = Mix(a, b, (to - a.u) / span);
      const float base = std::floor(from);
      AddQuad(s, e, from - base, to - base, out);
      from = to;
    }
  }

  if (style.capVertices > 0) {
    const Section& first = sections.front();
    const Section& last = sections.back();
    // Neighbouring points are distinct by now, so both outward directions have length 1.
    const Vec2 startOut = Normalized(points[0] - points[1]);
    const Vec2 endOut = Normalized(points[n - 1] - points[n - 2]);
    // Both caps run from the ribbon's left edge to its right edge, so the fan turns the right way.
    const Section startEdge{first.right, first.left, first.color, first.u};
    AddCap(points[0], startOut, style.startWidth * 0.5f, startEdge, 0, style.capVertices, out);
    AddCap(points[n - 1], endOut, style.endWidth * 0.5f, last, last.u - std::floor(last.u),
           style.capVertices, out);
  }
}

}  // namespace engine
