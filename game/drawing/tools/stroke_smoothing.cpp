#include "game/drawing/tools/stroke_smoothing.h"

#include <cmath>

namespace game::drawing {

namespace {

using engine::Vec3;

constexpr float kTangentScale = 0.3f;
constexpr float kShortSquared = 0.01f;  // pieces shorter than 0.1 units are not split
constexpr float kStraightDot = -0.99f;  // a middle point this much in line needs no split
constexpr float kMiddle = 0.0001f;      // the first split of a curve always happens
constexpr int kMaxDepth = 24;           // non-finite points must not split for ever

float Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A vector too short to have a direction has none (zero), as the engine this was made for does.
Vec3 Normalised(Vec3 v) {
  const float length = v.Length();
  return length > 1e-5f ? v / length : Vec3{};
}

// The handle that leaves point i towards i + 1 (its out-handle) and the one that arrives at i
// from i - 1 (its in-handle), for a stroke whose last point is `last`.
Vec3 OutHandle(const std::vector<Vec3>& p, std::size_t i) {
  if (i == 0) return p[0] + (p[1] - p[0]) * kTangentScale;
  const Vec3 d = Normalised(p[i + 1] - p[i - 1]);
  return p[i] + d * (kTangentScale * Vec3::Distance(p[i + 1], p[i]));
}

Vec3 InHandle(const std::vector<Vec3>& p, std::size_t i, std::size_t last) {
  if (i == last) return p[i] - (p[i] - p[i - 1]) * kTangentScale;
  const Vec3 d = Normalised(p[i + 1] - p[i - 1]);
  return p[i] - d * (kTangentScale * Vec3::Distance(p[i], p[i - 1]));
}

struct Cubic {
  Vec3 a, b, c, d;
  Vec3 At(float t) const {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
  }
};

void Subdivide(const Cubic& curve, float t0, float t1, int depth, std::vector<Vec3>& out) {
  const Vec3 p0 = curve.At(t0), p1 = curve.At(t1);
  const Vec3 gap = p1 - p0;
  if (depth >= kMaxDepth || !(Dot(gap, gap) >= kShortSquared)) return;
  const float tm = (t0 + t1) / 2;
  const Vec3 pm = curve.At(tm);
  const float turn = Dot(Normalised(p0 - pm), Normalised(p1 - pm));
  if (turn > kStraightDot || std::abs(tm - 0.5f) < kMiddle) {
    Subdivide(curve, t0, tm, depth + 1, out);
    out.push_back(pm);
    Subdivide(curve, tm, t1, depth + 1, out);
  }
}

// Curve c of the stroke (from point c to c + 1), sampled; `dropFirst` leaves out its start,
// which is the end of the curve before it.
void SampleCurve(const std::vector<Vec3>& p, std::size_t c, bool dropFirst,
                 std::vector<Vec3>& out) {
  const std::size_t last = p.size() - 1;
  const Cubic curve{p[c], OutHandle(p, c), InHandle(p, c + 1, last), p[c + 1]};
  if (!dropFirst) out.push_back(curve.At(0));
  Subdivide(curve, 0, 1, 0, out);
  out.push_back(curve.At(1));
}

}  // namespace

std::vector<Vec3> SmoothStroke(const std::vector<Vec3>& points) {
  std::vector<Vec3> out;
  if (points.size() < 2) return out;
  for (std::size_t c = 0; c + 1 < points.size(); ++c) SampleCurve(points, c, c > 0, out);
  return out;
}

void IncrementalSmoother::Clear() {
  _points.clear();
  _path.clear();
  _curveStarts.clear();
  _firstChanged = 0;
}

void IncrementalSmoother::AppendCurve(std::size_t c) {
  _curveStarts.push_back(_path.size());
  SampleCurve(_points, c, c > 0, _path);
}

void IncrementalSmoother::AddPoint(Vec3 point) {
  _points.push_back(point);
  const std::size_t n = _points.size();
  if (n < 2) return;
  // The old last curve ended at a stroke end; its end handle now follows the new neighbour.
  _firstChanged = 0;
  if (n > 2) {
    _firstChanged = _curveStarts.back();
    _path.resize(_firstChanged);
    _curveStarts.pop_back();
    AppendCurve(n - 3);
  }
  AppendCurve(n - 2);
}

}  // namespace game::drawing
