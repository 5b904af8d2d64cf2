#include "engine/backend/window_cover.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine {

void WindowCover::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Window x11 = info.info.x11.window;
  // SDL's own events stay: the visibility events are added to what it asked for.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, x11, &attributes) == 0) return;
  XSelectInput(display, x11, attributes.your_event_mask | VisibilityChangeMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<bool> WindowCover::CoveredAfter(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != VisibilityNotify) return std::nullopt;
  return x.xvisibility.state == VisibilityFullyObscured;
}

}  // namespace engine
