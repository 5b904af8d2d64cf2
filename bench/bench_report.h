#pragma once

#include <cstdio>
#include <string>

namespace bench {

/// One figure, as scripts/bench prints them for comparison from run to run. Flushed at once, so
/// the lines of benches that start the game as a child process keep their order.
inline void Report(const std::string& name, double value, const char* unit) {
  std::printf("bench: %s = %.3f %s\n", name.c_str(), value, unit);
  std::fflush(stdout);
}

}  // namespace bench
