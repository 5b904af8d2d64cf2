#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

/// One figure, as scripts/bench prints them for comparison from run to run. Flushed at once, so
/// the lines of benches that start the game as a child process keep their order. A run under
/// other conditions (scripts/bench's second pass with two rasteriser threads on two cores) names
/// them in PG_BENCH_SUFFIX, which ends every name.
inline void Report(const std::string& name, double value, const char* unit) {
  const char* suffix = std::getenv("PG_BENCH_SUFFIX");
  std::printf("bench: %s%s = %.3f %s\n", name.c_str(), suffix ? suffix : "", value, unit);
  std::fflush(stdout);
}

}  // namespace bench
