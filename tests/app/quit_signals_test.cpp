// SIGTERM and SIGINT end the real program the way closing its window does: it stops by itself,
// with status 0, and its data folder holds the record it played with. On the GL renderer, SDL's
// software renderer, and without any video (the game then only records its frames and has no
// event queue to hear a quit in).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/io/temp_folder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the child to end by itself within `seconds`; its exit status, or -1.
int WaitForExit(pid_t child, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

struct Ending {
  const char* name;
  int signal;
  const char* setting;  // NAME=value put in the game's environment, or empty
};
void PrintTo(const Ending& e, std::ostream* out) {
  *out << e.name;
}

class QuitSignals : public ::testing::TestWithParam<Ending> {};

TEST_P(QuitSignals, EndTheHeadlessGameWithItsRecordStored) {
  testing_support::TempFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  std::vector<std::string> args = {PG_GAME_BINARY, "--headless",  "--mute",   "--no-ads",
                                   "--data-dir",   data.string(), "--frames", "100000000"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  const std::string setting = GetParam().setting;
  const std::string name = setting.substr(0, setting.find('=') + 1);
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    if (entry.rfind("SDL_RENDER_DRIVER=", 0) != 0 && entry.rfind("ASAN_OPTIONS=", 0) != 0 &&
        (name.empty() || entry.rfind(name, 0) != 0))
      env.push_back(entry);
  }
  if (!setting.empty()) env.push_back(setting);
  // The game ends by a signal while the GL driver's rasteriser threads still run; the leak
  // checker of a sanitizer build crashes stopping them at exit, which is no fault of the game's
  // ending (the other tests run the game with it on).
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
  // Running: the record has been stored once.
  const auto settings = data / "settings.json";
  const auto end = Clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(settings) && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(std::filesystem::exists(settings)) << "the game did not start";
  kill(child, GetParam().signal);
  // Generous: this only tells a game that ends from one that never does.
  EXPECT_EQ(WaitForExit(child, 20), 0);
  EXPECT_GT(std::filesystem::file_size(settings), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRenderer, QuitSignals,
    ::testing::Values(Ending{"TermOnGl", SIGTERM, ""}, Ending{"IntOnGl", SIGINT, ""},
                      Ending{"TermOnSoftware", SIGTERM, "SDL_RENDER_DRIVER=software"},
                      Ending{"TermWithoutVideo", SIGTERM, "SDL_VIDEODRIVER=no-such-driver"},
                      Ending{"IntWithoutVideo", SIGINT, "SDL_VIDEODRIVER=no-such-driver"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
