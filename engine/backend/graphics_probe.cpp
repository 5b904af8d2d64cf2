#include "engine/backend/graphics_probe.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace engine {

namespace {

// In the child: what the program does first when it opens its window. Ends the child.
[[noreturn]] void OpenAndEnd(bool headless) {
  // What the driver prints as it dies ("double free or corruption") would only bury the one
  // line the parent prints.
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (quiet >= 0) {
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ::_exit(0);
  SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  if (window) SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  ::_exit(0);  // nothing is torn down: the parent owns the display connection's fate
}

}  // namespace

std::optional<std::string> CheckWindowUnderMemoryLimit(bool headless) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const std::string limitText = "the address-space limit of " +
                                std::to_string(limit.rlim_cur / (1024 * 1024)) + " MB (ulimit -v)";
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;  // cannot check: try for real
  if (child == 0) OpenAndEnd(headless);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return std::nullopt;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  const std::string how = WIFSIGNALED(status)
                              ? std::string("crashed (") + ::strsignal(WTERMSIG(status)) + ")"
                              : "failed";
  return "the graphics driver " + how + " opening a window under " + limitText +
         "; raise or remove the limit";
}

}  // namespace engine
