/*
 * Draws all numbers from one shared generator, created on first use, so a fixed seed replays a run
 * only if the draws come in the same order.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Engine() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

}  // namespace

int Random::Range(int min, int max) {
  if (min >= max) return min;
  // The distribution includes both ends, so Range(0, 3) asks for 0..2.
  return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  // uniform_real_distribution is half-open; the nextafter makes max itself reachable.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(Engine());
}

void Random::Seed(std::uint64_t seed) {
  Engine().seed(seed);
}

void Random::SeedFromSystem() {
  Engine().seed(std::random_device{}());
}

}  // namespace engine
