#include "engine/core/random.h"

#include <cmath>
#include <utility>

namespace engine {

Random::Random() : _engine(std::random_device{}()) {}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

float Random::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  // uniform_real_distribution is half-open; the nextafter makes max itself reachable.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(_engine);
}

void Random::SeedFromSystem() {
  _engine.seed(std::random_device{}());
}

}  // namespace engine
