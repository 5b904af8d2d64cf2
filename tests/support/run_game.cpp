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
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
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
