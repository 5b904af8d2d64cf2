#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// One world's random numbers (World::random()): seeded from the system when made; tests seed
/// it to replay a run. Two worlds never share a generator.
class Random {
 public:
  Random();
  explicit Random(std::uint64_t seed) : _engine(seed) {}

  /// Uniform integer in [min, max); min itself when the range is empty or inverted.
  int Range(int min, int max);
  /// Uniform float in [min, max] (either order).
  float Range(float min, float max);
  /// Uniform float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  void Seed(std::uint64_t seed) { _engine.seed(seed); }
  void SeedFromSystem();

 private:
  std::mt19937_64 _engine;
};

}  // namespace engine
