#include "tests/support/run_game.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

GameRunResult RunGame(const std::string& arguments) {
  // Leaks are checked by the tests that run the game in their own process; at the exit of the
  // real program LeakSanitizer's tracer can itself fail beside the GL driver's threads on a
  // loaded machine, which would fail a test of something else.
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_VIDEODRIVER=offscreen "
      "SDL_AUDIODRIVER=dummy " +
      Quoted(PG_GAME_BINARY) + " " + arguments + " 2>&1";
  GameRunResult result;
  FILE* run = ::popen(command.c_str(), "r");
  if (!run) return result;
  std::array<char, 512> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), run)) result.output += chunk.data();
  const int status = ::pclose(run);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace testing_support
