#include "engine/backend/sdl_events.h"

#include <SDL2/SDL.h>

#include "engine/backend/sdl_render_backend.h"
#include "engine/backend/window_cover.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

std::optional<bool> SdlEvents::ShownAfter(std::uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return false;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_EXPOSED:
      return true;
    default:
      return std::nullopt;
  }
}

SdlEvents::SdlEvents(SdlRenderBackend& backend, RenderSystem& render)
    : _backend(backend), _render(render) {
  if (!_backend.video().headless()) WindowCover::Watch(_backend.video().window());
}

void SdlEvents::UpdateScreen(World& world) const {
  Screen* screen = world.Get<Screen>();
  if (!screen) return;
  int w = 0, h = 0;
  _backend.OutputSize(w, h);
  if (w > 0 && h > 0) {
    screen->width = w;
    screen->height = h;
  }
}

void SdlEvents::BeginFrame(World& world) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) _quit = true;
    if (event.type == SDL_WINDOWEVENT) {
      // Exposed, resized, shown again: what the window shows may be gone, present it anew.
      world.frames().MarkDirty();
      if (const auto shown = ShownAfter(event.window.event)) _hidden = !*shown;
    }
    if (const auto covered = WindowCover::CoveredAfter(event)) _covered = *covered;
    world.frames().SetScreenShown(!_hidden && !_covered);
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      if (event.key.keysym.sym == SDLK_F11 && !_backend.video().headless())
        _backend.video().ToggleFullscreen();
      if (event.key.keysym.sym == SDLK_F3) _render.frameTimeReadout().Toggle();
    }
    for (const Listener& listener : _listeners) listener(event);
  }
  UpdateScreen(world);
}

}  // namespace engine
