#include "engine/render/screen_damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/render_backend.h"

namespace engine {

namespace {

// How far ahead the matching looks for a command that was put in or taken out.
constexpr std::size_t kLookAhead = 16;

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

float Area(const Rect& r) {
  return r.width * r.height;
}

// Touching counts: two rectangles that share an edge are drawn as well as one.
bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

}  // namespace

void ScreenDamage::Reset() {
  _rects.clear();
  _full = false;
}

void ScreenDamage::Add(Rect area) {
  if (_full || !(area.width > 0) || !(area.height > 0)) return;
  _rects.push_back(area);
}

void ScreenDamage::Compare(const DrawList& before, const DrawList& after, const Bounds& bounds,
                           const Changed& changed) {
  const auto& old = before.commands();
  const auto& now = after.commands();
  const auto same = [&](const DrawCommand& a, const DrawCommand& b) {
    return SameDrawCommand(a, b) && !changed(b);
  };
  // Finds `command` in list[from, from + kLookAhead), or returns the list's size.
  const auto find = [&](const std::vector<DrawCommand>& list, std::size_t from,
                        const DrawCommand& command) {
    const std::size_t end = std::min(list.size(), from + kLookAhead);
    for (std::size_t k = from; k < end; ++k)
      if (same(list[k], command)) return k;
    return list.size();
  };
  std::size_t i = 0, j = 0;
  while (i < old.size() && j < now.size() && !_full) {
    if (same(old[i], now[j])) {
      ++i;
      ++j;
      continue;
    }
    if (const std::size_t k = find(old, i + 1, now[j]); k < old.size()) {
      for (; i < k; ++i) Add(bounds(old[i]));  // taken out
      continue;
    }
    if (const std::size_t k = find(now, j + 1, old[i]); k < now.size()) {
      for (; j < k; ++j) Add(bounds(now[j]));  // put in
      continue;
    }
    AddChanged(old[i++], now[j++], bounds);
  }
  for (; i < old.size(); ++i) Add(bounds(old[i]));
  for (; j < now.size(); ++j) Add(bounds(now[j]));
}

void ScreenDamage::AddChanged(const DrawCommand& before, const DrawCommand& after,
                              const Bounds& bounds) {
  const bool grown =
      before.kind == DrawCommand::Kind::Triangles && before.kind == after.kind &&
      before.texture == after.texture && before.textureVersion == after.textureVersion &&
      before.clipped == after.clipped && (!before.clipped || before.clip == after.clip);
  if (!grown) {
    Add(bounds(before));
    Add(bounds(after));
    return;
  }
  // The same mesh with triangles changed or added at its end (a stroke being drawn): only the
  // triangles from the first that differs are drawn differently. Their pixels are drawn again
  // with everything over them; elsewhere both frames draw the same triangles.
  const auto& a = before.vertices;
  const auto& b = after.vertices;
  std::size_t first = 0;
  const std::size_t common = std::min(a.size(), b.size());
  while (first < common && a[first].position == b[first].position && a[first].uv == b[first].uv &&
         a[first].color == b[first].color)
    ++first;
  first -= first % 3;
  const auto tail = [&](const std::vector<DrawVertex>& vertices) {
    const Rect r = BoundsOfVertices(std::span(vertices).subspan(first));
    return before.clipped ? r.Intersection(before.clip) : r;
  };
  Add(tail(a));
  Add(tail(b));
}

void ScreenDamage::Merge() {
  // Overlapping (or touching) rectangles become one, until none meet.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < _rects.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < _rects.size(); ++b)
        if (Meet(_rects[a], _rects[b])) {
          _rects[a] = Union(_rects[a], _rects[b]);
          _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
          break;
        }
  }
}

void ScreenDamage::Finish(int width, int height, float wholeShare) {
  if (_full) {
    _rects.clear();
    return;
  }
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  for (Rect& r : _rects) {
    const float x0 = std::clamp(std::floor(r.x) - 1, 0.0f, w);
    const float y0 = std::clamp(std::floor(r.y) - 1, 0.0f, h);
    const float x1 = std::clamp(std::ceil(r.xMax()) + 1, 0.0f, w);
    const float y1 = std::clamp(std::ceil(r.yMax()) + 1, 0.0f, h);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  std::erase_if(_rects, [](const Rect& r) { return r.width <= 0 || r.height <= 0; });
  Merge();
  while (_rects.size() > kMaxRects) {
    // The pair whose union adds the least area.
    std::size_t bestA = 0, bestB = 1;
    float bestGrowth = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < _rects.size(); ++a)
      for (std::size_t b = a + 1; b < _rects.size(); ++b) {
        const float growth = Area(Union(_rects[a], _rects[b])) - Area(_rects[a]) - Area(_rects[b]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    _rects[bestA] = Union(_rects[bestA], _rects[bestB]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestB));
    Merge();
  }
  float covered = 0;
  for (const Rect& r : _rects) covered += Area(r);
  if (covered > wholeShare * w * h) {
    _full = true;
    _rects.clear();
  }
}

}  // namespace engine
