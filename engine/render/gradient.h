#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;  // 0..1 along the gradient
  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  bool operator==(const GradientAlphaKey&) const = default;
};

/// A colour that varies from 0 to 1 (along a line, over a particle's life). Colour keys give the
/// red, green and blue; alpha keys give the alpha, or, when there are none, the colour keys'
/// own alpha does. Keys are kept in increasing time.
struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  static Gradient Solid(Color color) { return {{{color, 0}}, {}}; }
  static Gradient Between(Color start, Color end) { return {{{start, 0}, {end, 1}}, {}}; }

  /// The colour at t (clamped to 0..1); white without keys.
  Color Evaluate(float t) const;
  bool operator==(const Gradient&) const = default;
};

}  // namespace engine
