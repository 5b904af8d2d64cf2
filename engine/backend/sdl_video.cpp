#include "engine/backend/sdl_video.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlVideo> SdlVideo::Create(const Options& options) {
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  video->headless_ = options.headless;
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // Video and the GL library stay up until the process ends: unloading the GL driver with the
  // last window drops its bookkeeping on the floor (a leak report per run), and the next window
  // (tests make many) would load it all again.
  static const bool glKept = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glKept;

  const Uint32 windowFlags =
      options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  video->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, windowFlags);
  if (!video->window_) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync && !options.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  video->renderer_ = SDL_CreateRenderer(video->window_, -1, rendererFlags);
  SDL_RendererInfo info{};
  if (video->renderer_) SDL_GetRendererInfo(video->renderer_, &info);
  const bool accelerated = video->renderer_ && (info.flags & SDL_RENDERER_ACCELERATED) &&
                           (info.flags & SDL_RENDERER_TARGETTEXTURE) &&
                           std::strcmp(info.name, "software") != 0;
  if (!accelerated) {
    Log::Error(std::string("no accelerated renderer with render targets: ") + SDL_GetError());
    return nullptr;
  }
  video->driverName_ = info.name;
  SDL_SetRenderDrawBlendMode(video->renderer_, SDL_BLENDMODE_BLEND);
  // A child's game must not let the screen dim mid-play.
  if (!options.headless) SDL_DisableScreenSaver();
  return video;
}

SdlVideo::~SdlVideo() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlVideo::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
