#pragma once

#include <cstdint>

namespace engine {

/// The game's random numbers. Seeded from the system at start; tests seed it to replay a run.
class Random {
 public:
  /// Uniform integer in [min, max); min itself when the range is empty or inverted.
  static int Range(int min, int max);
  /// Uniform float in [min, max] (either order).
  static float Range(float min, float max);
  /// Uniform float in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }
  static void Seed(std::uint64_t seed);
  static void SeedFromSystem();
};

}  // namespace engine
