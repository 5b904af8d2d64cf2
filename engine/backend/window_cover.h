#pragma once

#include <optional>

#include <SDL2/SDL_events.h>

struct SDL_Window;

namespace engine {

/// Hears when other windows cover the game's window wholly, and when they leave it: SDL reports
/// a hidden or minimised window, not a covered one. On X11 the window asks for visibility events,
/// which come as SDL's window-manager events; elsewhere nothing is heard and the window counts
/// as uncovered. (A compositing window manager draws every window offscreen and never calls one
/// covered.)
class WindowCover {
 public:
  /// Asks the window system for what the window needs to hear.
  static void Watch(SDL_Window* window);
  /// Whether the window is wholly covered after this event; none when the event does not say.
  static std::optional<bool> CoveredAfter(const SDL_Event& event);
};

}  // namespace engine
