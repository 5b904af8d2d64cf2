/*
 * Changes an already drawn cairo image surface in place, treating each pixel as a 32-bit word with
 * alpha in the top byte and premultiplied red, green and blue below it. One operation lays a rim
 * beneath the drawing: alpha becomes a mask, a one-dimensional distance transform runs down the
 * columns and then along the rows, and distance decides the rim's strength. The other multiplies
 * the colour of each visible pixel by one matrix. Both flush the surface before touching its
 * memory and mark it dirty afterwards, so cairo notices the change.
 */
#include "tools/artgen/src/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace artgen {

namespace {

// Marks a sample with no covered pixel. It has to be finite: with true infinities, comparing two
// such samples would compute infinity minus infinity, which is NaN.
constexpr double kFar = 1e20;

// Squared distance transform of one row or column (Felzenszwalb and Huttenlocher): d[q] is the
// smallest (q - p)^2 + f[p] over all p.
void DistanceTransform1d(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                         std::vector<double>& z) {
  const size_t n = f.size();
  auto intersection = [&](size_t q, size_t p) {
    double dq = static_cast<double>(q), dp = static_cast<double>(p);
    return ((f[q] + dq * dq) - (f[p] + dp * dp)) / (2 * dq - 2 * dp);
  };
  size_t k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  // Builds the lower envelope of the parabolas: v[0..k] holds their roots from left to right, and
  // v[k] is lowest between z[k] and z[k + 1], so z needs one entry more than f.
  for (size_t q = 1; q < n; ++q) {
    double s = intersection(q, static_cast<size_t>(v[k]));
    // z[0] is minus infinity, so this stops at k = 0 at the latest.
    while (s <= z[k]) {
      // The new parabola hides the last one over its whole range, so that one is dropped and its
      // predecessor is tried.
      --k;
      s = intersection(q, static_cast<size_t>(v[k]));
    }
    ++k;
    v[k] = static_cast<int>(q);
    z[k] = s;
    z[k + 1] = kFar;
  }
  k = 0;
  // For f = {0, kFar, kFar, 0} the roots 0 and 3 remain and meet at 9 / 6 = 1.5, so d becomes {0,
  // 1, 1, 0}.
  for (size_t q = 0; q < n; ++q) {
    while (z[k + 1] < static_cast<double>(q)) ++k;
    auto p = static_cast<size_t>(v[k]);
    double gap = static_cast<double>(q) - static_cast<double>(p);
    d[q] = gap * gap + f[p];
  }
}

}  // namespace

void AddOutline(const Surface& surface, Color color, double width) {
  if (width <= 0) return;
  cairo_surface_flush(surface.get());
  const int w = cairo_image_surface_get_width(surface.get());
  const int h = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  auto pixel = [&](int x, int y) -> uint32_t* {
    return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride + x * 4);
  };
  auto at = [w](int x, int y) {
    return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
  };

  // Distance to the nearest pixel that is at least half covered.
  std::vector<double> dist(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) dist[at(x, y)] = (*pixel(x, y) >> 24) >= 128 ? 0 : kFar;
  }
  int longest = std::max(w, h);
  std::vector<double> f(static_cast<size_t>(longest)), d(static_cast<size_t>(longest)),
      z(static_cast<size_t>(longest) + 1);
  std::vector<int> v(static_cast<size_t>(longest));
  f.resize(static_cast<size_t>(h));
  d.resize(static_cast<size_t>(h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[static_cast<size_t>(y)] = dist[at(x, y)];
    DistanceTransform1d(f, d, v, z);
    for (int y = 0; y < h; ++y) dist[at(x, y)] = d[static_cast<size_t>(y)];
  }
  // The column results are squared distances, so the row pass completes the Euclidean one: 3 down
  // and 4 across gives 9 + 16 = 25, a distance of 5.
  f.resize(static_cast<size_t>(w));
  d.resize(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[static_cast<size_t>(x)] = dist[at(x, y)];
    DistanceTransform1d(f, d, v, z);
    for (int x = 0; x < w; ++x) dist[at(x, y)] = d[static_cast<size_t>(x)];
  }

  // The rim goes beneath what is drawn: result = drawn OVER rim, in premultiplied terms.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The half pixel softens the outer edge: for width 3, coverage is 1 up to distance 2.5, 0.5
      // at 3 and 0 from 3.5 on.
      double coverage = std::clamp(width + 0.5 - std::sqrt(dist[at(x, y)]), 0.0, 1.0);
      if (coverage <= 0) continue;
      uint32_t* p = pixel(x, y);
      double rimAlpha = coverage * color.a;
      double top = (*p >> 24) / 255.0;
      // The rim fills only what the drawing leaves open: over alpha 128, a full opaque rim adds
      // 127 and the sum is 255.
      double under = (1 - top) * rimAlpha;
      auto channel = [&](int shift, double rim) {
        double value = ((*p >> shift) & 0xFF) / 255.0 + under * rim;
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
      };
      uint32_t a = channel(24, 1), r = channel(16, color.r), g = channel(8, color.g),
               b = channel(0, color.b);
      *p = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface.get());
}

void TurnHue(const Surface& surface, double degrees) {
  if (degrees == 0) return;
  cairo_surface_flush(surface.get());
  const int w = cairo_image_surface_get_width(surface.get());
  const int h = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  // A rotation about the grey axis of RGB space (luma weighted), linear in the channels, so it
  // works on premultiplied pixels as it stands.
  const double a = degrees * 3.14159265358979323846 / 180;
  const double c = std::cos(a), s = std::sin(a);
  // Each row sums to 1 at any angle, so greys keep their value.
  const double m[3][3] = {
      {0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928},
      {0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283},
      {0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715,
       0.072 + c * 0.928 + s * 0.072}};
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const double alpha = static_cast<double>(p >> 24);
      if (alpha == 0) continue;
      const double in[3] = {static_cast<double>((p >> 16) & 0xFF),
                            static_cast<double>((p >> 8) & 0xFF), static_cast<double>(p & 0xFF)};
      uint32_t out = p & 0xFF000000u;
      for (int k = 0; k < 3; ++k) {
        const double v = m[k][0] * in[0] + m[k][1] * in[1] + m[k][2] * in[2];
        // The limit is alpha, not 255, because a premultiplied channel may not exceed its alpha.
        // The shifts 16, 8 and 0 place red, green and blue.
        out |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, alpha))) << (16 - 8 * k);
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(surface.get());
}

}  // namespace artgen
