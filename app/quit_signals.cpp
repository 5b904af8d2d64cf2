#include "app/quit_signals.h"

#include <SDL2/SDL.h>
#include <pthread.h>
#include <signal.h>

namespace app {

namespace {

// Sent by the destructor to end the waiting thread.
constexpr int kStopWaiting = SIGUSR2;

sigset_t WaitedSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, kStopWaiting);
  return set;
}

}  // namespace

QuitSignals::QuitSignals() {
  // SDL would otherwise put in handlers of its own, which only post a quit event to a queue that
  // a run without a window never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const sigset_t set = WaitedSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  _waiter = std::thread([this, set] {
    for (;;) {
      int signal = 0;
      if (sigwait(&set, &signal) != 0 || signal == kStopWaiting) return;
      _requested = true;
      // Wakes a window's event wait; pushing events is safe from any thread.
      if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    }
  });
}

QuitSignals::~QuitSignals() {
  pthread_kill(_waiter.native_handle(), kStopWaiting);
  _waiter.join();
}

}  // namespace app
