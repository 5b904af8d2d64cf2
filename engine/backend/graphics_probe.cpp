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

// The line a crash under the limit writes, made before any crash (a signal handler may only
// write what is ready).
char crashLine[256];
std::size_t crashLineLength = 0;

void EndWithTheLine(int) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, crashLine, crashLineLength);
  ::_exit(1);
}

void GuardCrashes(const std::string& limitText) {
  const std::string line =
      "puzzle-garden: the game crashed under " + limitText + "; raise or remove the limit\n";
  crashLineLength = std::min(line.size(), sizeof crashLine);
  std::memcpy(crashLine, line.data(), crashLineLength);
  struct sigaction action {};
  action.sa_handler = EndWithTheLine;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS}) ::sigaction(signal, &action, nullptr);
}

// The child's status when it could open no window or renderer at all.
constexpr int kNoWindow = 3;

// In the child: what the program does first with its window, up to a drawn frame. Ends the
// child.
[[noreturn]] void OpenDrawAndEnd(bool headless) {
  // What the driver prints as it dies ("double free or corruption") would only bury the one
  // line the parent prints.
  const int quiet = ::open("/dev/null", O_WRONLY);
  if (quiet >= 0) {
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ::_exit(kNoWindow);
  SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!renderer) ::_exit(kNoWindow);
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 64, 64);
  SDL_SetRenderTarget(renderer, target);
  const SDL_Vertex triangle[3] = {{{0, 0}, {255, 0, 0, 255}, {0, 0}},
                                  {{64, 0}, {0, 255, 0, 255}, {1, 0}},
                                  {{0, 64}, {0, 0, 255, 255}, {0, 1}}};
  SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, target, nullptr, nullptr);
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_RenderPresent(renderer);
  ::_exit(0);  // nothing is torn down: the parent owns the display connection's fate
}

}  // namespace

std::optional<std::string> GuardAgainstMemoryLimit(bool headless) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const std::string limitText = "the address-space limit of " +
                                std::to_string(limit.rlim_cur / (1024 * 1024)) + " MB (ulimit -v)";
  const pid_t child = ::fork();
  if (child == 0) OpenDrawAndEnd(headless);
  int status = 0;
  while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (child > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    // Without the limit the program would fall back to drawing nothing, which under the limit
    // is no game at all.
    const std::string what =
        WIFSIGNALED(status)
            ? std::string("crashed (") + ::strsignal(WTERMSIG(status)) + ") opening a window"
        : WEXITSTATUS(status) == kNoWindow ? "could not open a window"
                                           : "failed opening a window";
    return "the graphics driver " + what + " under " + limitText + "; raise or remove the limit";
  }
  GuardCrashes(limitText);
  return std::nullopt;
}

}  // namespace engine
