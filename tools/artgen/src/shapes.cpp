/*
 * Builds cairo paths for rounded rectangles, stars, named icons and seeded paint blobs. Nothing is
 * filled or stroked here: the caller does that with the path left in the context. Icons and blobs
 * are laid out in a unit square with y pointing down, so the caller must translate and scale
 * first, while rectangles and stars take their real position and size.
 */
#include "tools/artgen/src/shapes.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

using Point = std::pair<double, double>;

// Needs at least one point, since front() is read unconditionally.
void PolygonPath(cairo_t* cr, const std::vector<Point>& points) {
  cairo_move_to(cr, points.front().first, points.front().second);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
  cairo_close_path(cr);
}

// A small, portable generator: the blobs must come out the same on every machine.
uint32_t NextRandom(uint32_t& state) {
  // With shifts and xors alone, a state of 0 would stay 0 for good, so callers must start from a
  // non-zero one.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

double RandomUnit(uint32_t& state) {
  // Keeps the low 24 bits and divides by 2^24, so the result runs from 0 to just below 1.
  return (NextRandom(state) & 0xFFFFFF) / 16777216.0;
}

void PlayIcon(cairo_t* cr) {
  PolygonPath(cr, {{0.30, 0.16}, {0.86, 0.5}, {0.30, 0.84}});
}

void PauseIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0.22, 0.18, 0.19, 0.64);
  cairo_rectangle(cr, 0.59, 0.18, 0.19, 0.64);
}

// A ring running clockwise from the lower left over the top to the right, where an arrow head
// points on down: "round again".
void ReplayIcon(cairo_t* cr) {
  const double cx = 0.5, cy = 0.5, outer = 0.38, inner = 0.25;
  const double from = 0.8 * kPi, to = 2.0 * kPi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, outer, from, to);
  double mid = (outer + inner) / 2;
  auto at = [&](double radius, double angle) {
    return Point{cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
  };
  // The wings stick out 0.12 beyond both edges of the ring, at radii 0.50 and 0.13; the tip lies
  // mid-ring, 0.75 radians further clockwise.
  Point wingOut = at(outer + 0.12, to), wingIn = at(inner - 0.12, to), tip = at(mid, to + 0.75);
  cairo_line_to(cr, wingOut.first, wingOut.second);
  cairo_line_to(cr, tip.first, tip.second);
  cairo_line_to(cr, wingIn.first, wingIn.second);
  // Runs back along the inner edge, so that ring and arrow head form one closed outline.
  cairo_arc_negative(cr, cx, cy, inner, to, from);
  cairo_close_path(cr);
}

void NextIcon(cairo_t* cr) {
  PolygonPath(cr, {{0.12, 0.39},
                   {0.5, 0.39},
                   {0.5, 0.16},
                   {0.88, 0.5},
                   {0.5, 0.84},
                   {0.5, 0.61},
                   {0.12, 0.61}});
}

void BackIcon(cairo_t* cr) {
  cairo_save(cr);
  // Maps x to 1 - x, so the tip at 0.88 lands at 0.12. Restoring resets the matrix but keeps the
  // path, which cairo does not save with its state.
  cairo_translate(cr, 1, 0);
  cairo_scale(cr, -1, 1);
  NextIcon(cr);
  cairo_restore(cr);
}

void HomeIcon(cairo_t* cr) {
  PolygonPath(cr, {{0.5, 0.12}, {0.92, 0.5}, {0.08, 0.5}});
  // The walls start at 0.44, above the roof's base at 0.5. Both parts wind the same way, so
  // cairo's default winding rule fills the overlap instead of cutting it out.
  cairo_rectangle(cr, 0.2, 0.44, 0.6, 0.44);
}

void CloseIcon(cairo_t* cr) {
  for (double angle : {0.25 * kPi, 0.75 * kPi}) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -0.42, -0.1, 0.84, 0.2);
    cairo_restore(cr);
  }
}

void CheckIcon(cairo_t* cr) {
  PolygonPath(cr,
              {{0.08, 0.52}, {0.23, 0.37}, {0.40, 0.54}, {0.77, 0.16}, {0.92, 0.31}, {0.40, 0.84}});
}

void HeartIcon(cairo_t* cr) {
  // Runs from the bottom tip up the left side to the notch at (0.5, 0.3) and down the right. The
  // right half mirrors the left, x to 1 - x, so change control points in pairs.
  cairo_move_to(cr, 0.5, 0.9);
  cairo_curve_to(cr, 0.1, 0.62, 0.02, 0.4, 0.1, 0.24);
  cairo_curve_to(cr, 0.2, 0.06, 0.44, 0.08, 0.5, 0.3);
  cairo_curve_to(cr, 0.56, 0.08, 0.8, 0.06, 0.9, 0.24);
  cairo_curve_to(cr, 0.98, 0.4, 0.9, 0.62, 0.5, 0.9);
  cairo_close_path(cr);
}

const std::map<std::string, std::function<void(cairo_t*)>>& Icons() {
  // Built once, on first use. Both the name check and the drawing look here, so a new icon needs
  // just its function and an entry.
  static const std::map<std::string, std::function<void(cairo_t*)>> icons = {
      {"play", PlayIcon},   {"pause", PauseIcon}, {"replay", ReplayIcon},
      {"next", NextIcon},   {"back", BackIcon},   {"home", HomeIcon},
      {"close", CloseIcon}, {"check", CheckIcon}, {"heart", HeartIcon},
  };
  return icons;
}

}  // namespace

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Larger radii would make the corner arcs overlap: 100 x 40 with radius 30 is cut to 20, giving
  // half-round ends. The straight sides come from cairo_arc itself, which joins the current point
  // to the arc's start.
  radius = std::min(radius, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, beginning with a tip straight up; five points make ten corners,
    // 36 degrees apart.
    double angle = -kPi / 2 + i * kPi / points;
    double radius = i % 2 == 0 ? outer : inner;
    double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void SplatPath(cairo_t* cr, uint32_t seed) {
  // Spreads neighbouring seeds apart with wrapping 32-bit arithmetic. The sum can come out as 0,
  // which the generator could never leave.
  uint32_t state = seed * 2654435761u + 0x9E3779B9u;
  if (state == 0) state = 1;
  std::array<double, 3> phases{}, amounts{};
  for (size_t i = 0; i < phases.size(); ++i) {
    // The order and number of draws are part of a blob's look: an extra draw here would change the
    // shapes of existing seeds.
    phases[i] = RandomUnit(state) * 2 * kPi;
    amounts[i] = 0.02 + 0.03 * RandomUnit(state);
  }
  // The body: a circle with gentle bumps of a few frequencies, so it reads as a paint blob.
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    double angle = 2 * kPi * i / steps;
    // Whole-number frequencies bring the radius back to its starting value after a full turn, so
    // the outline closes without a step. Each amount is below 0.05, which keeps the radius between
    // 0.18 and 0.48, inside the unit square.
    double radius = 0.33 + amounts[0] * std::sin(5 * angle + phases[0]) +
                    amounts[1] * std::sin(7 * angle + phases[1]) +
                    amounts[2] * std::sin(3 * angle + phases[2]);
    double x = 0.5 + radius * std::cos(angle), y = 0.5 + radius * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  for (int drop = 0; drop < 3; ++drop) {
    // Each drop has its own third of the circle and strays at most 72 degrees into it, so
    // neighbours stay at least 48 degrees apart. Distance plus radius stays below 0.5, again
    // within the square.
    double angle = 2 * kPi * (drop / 3.0 + 0.2 * RandomUnit(state));
    double distance = 0.41 + 0.03 * RandomUnit(state);
    double radius = 0.035 + 0.025 * RandomUnit(state);
    // Without a new sub-path, cairo_arc would draw a line from the previous point to the drop.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.5 + distance * std::cos(angle), 0.5 + distance * std::sin(angle), radius, 0,
              2 * kPi);
  }
}

bool IsKnownIcon(const std::string& name) {
  return Icons().count(name) != 0;
}

void IconPath(cairo_t* cr, const std::string& name) {
  auto found = Icons().find(name);
  // An unknown name adds nothing to the path; IsKnownIcon lets callers find out beforehand.
  if (found != Icons().end()) found->second(cr);
}

}  // namespace artgen
