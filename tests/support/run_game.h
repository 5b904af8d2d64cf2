#pragma once

#include <string>

namespace testing_support {

/// What a run of the real program gave: its exit status (-1 when it did not exit by itself)
/// and everything it wrote to stdout and stderr.
struct GameRunResult {
  int status = -1;
  std::string output;
};

/// Runs the built program with these arguments (each quoted for the shell), headless on SDL's
/// offscreen driver.
GameRunResult RunGame(const std::string& arguments);

/// Shell quoting of one argument.
std::string Quoted(const std::string& argument);

}  // namespace testing_support
