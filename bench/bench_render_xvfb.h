#pragma once
// Running a benchmark under a virtual X server: without a display the program starts itself
// again under `xvfb-run -a`.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench_render {

/// Returns when a display is there; otherwise replaces the process by itself under xvfb-run
/// (false only when that cannot be done, after printing why).
inline bool EnsureDisplay(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return true;
  if (std::getenv("PG_BENCH_UNDER_XVFB")) {
    std::printf("bench: %s skipped: xvfb-run gave no display\n", argv[0]);
    return false;
  }
  setenv("PG_BENCH_UNDER_XVFB", "1", 1);
  std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                          const_cast<char*>("-s"), const_cast<char*>("-screen 0 1600x1000x24")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  std::printf("bench: %s skipped: no display and no xvfb-run\n", argv[0]);
  return false;
}

/// Where this program lives, to find its neighbours in the build tree.
inline std::string ProgramFolder() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/'));
}

}  // namespace bench_render
