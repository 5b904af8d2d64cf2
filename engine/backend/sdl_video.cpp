#include "engine/backend/sdl_video.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// The usable part of every display, the primary one first.
std::vector<DesktopRect> UsableDisplays() {
  std::vector<DesktopRect> out;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
      out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

// Whether the renderer's GL driver is itself a software rasteriser (Mesa's llvmpipe or softpipe,
// what a machine without a GPU gets).
bool OnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Create(const Options& options) {
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  video->_headless = options.headless;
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
  WindowPlacement place{{0, 0, options.width, options.height}, false};
  std::vector<DesktopRect> displays;
  if (!options.headless) {
    displays = UsableDisplays();
    place = ChooseWindowPlacement(options.remembered, displays);
    if (options.sizeAsked)
      place = {AskedWindowThatFits(options.width, options.height,
                                   displays.empty() ? place.windowed : displays.front()),
               false};
  }
  const bool centred = options.headless || options.sizeAsked || !options.remembered;
  video->_window =
      SDL_CreateWindow(options.title.c_str(), centred ? SDL_WINDOWPOS_CENTERED : place.windowed.x,
                       centred ? SDL_WINDOWPOS_CENTERED : place.windowed.y, place.windowed.width,
                       place.windowed.height, windowFlags);
  if (!video->_window) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  if (!options.headless) {
    if ((options.sizeAsked || !options.remembered) && !displays.empty())
      video->FitDecorationsInto(displays.front(), options);
    if (place.fullscreen) video->SetFullscreen(true);
  }
  // Any renderer that draws into textures will do: a GPU's, or SDL's own software renderer, which
  // is what a machine without GL gets (SDL_RENDER_DRIVER=software asks for it).
  Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
  // The software renderer draws on the window's surface; SDL would put that surface on the GL
  // driver as a texture, where a software GL driver does the same work again. X11's own
  // shared-memory picture is sent straight to the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (options.vsync && !options.headless) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  video->_renderer = SDL_CreateRenderer(video->_window, -1, rendererFlags);
  if (!options.headless && video->_renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
      OnSoftwareGl(video->_renderer)) {
    // Measured in a window under a software GL driver (docs/checks.md): SDL's renderer draws the
    // screens a child leaves open for a fraction of the CPU, as it sends only what changed to
    // the window, where the GL driver copies and presents the whole screen every frame.
    SDL_DestroyRenderer(video->_renderer);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    video->_renderer = SDL_CreateRenderer(video->_window, -1, rendererFlags);
    Log::Info("the GL driver draws in software: SDL's software renderer draws instead");
  }
  SDL_RendererInfo info{};
  if (video->_renderer) SDL_GetRendererInfo(video->_renderer, &info);
  if (!video->_renderer || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
    Log::Error(std::string("no renderer with render targets: ") + SDL_GetError());
    return nullptr;
  }
  video->_driverName = info.name;
  SDL_SetRenderDrawBlendMode(video->_renderer, SDL_BLENDMODE_BLEND);
  // A child's game must not let the screen dim mid-play.
  if (!options.headless) SDL_DisableScreenSaver();
  return video;
}

SdlVideo::~SdlVideo() {
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
}

DesktopRect SdlVideo::WindowRect() const {
  DesktopRect r;
  SDL_GetWindowPosition(_window, &r.x, &r.y);
  SDL_GetWindowSize(_window, &r.width, &r.height);
  return r;
}

void SdlVideo::FitDecorationsInto(const DesktopRect& usable, const Options& options) {
  // The title bar and frame come on top of the window's own size: the whole must fit.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0) return;
  if (top + bottom + left + right == 0) return;
  const DesktopRect inner{usable.x + left, usable.y + top, usable.width - left - right,
                          usable.height - top - bottom};
  const DesktopRect fitted = options.sizeAsked
                                 ? AskedWindowThatFits(options.width, options.height, inner)
                                 : LargestFittingWindow(inner);
  SDL_SetWindowSize(_window, fitted.width, fitted.height);
  SDL_SetWindowPosition(_window, fitted.x, fitted.y);
}

void SdlVideo::SetFullscreen(bool fullscreen) {
  if (fullscreen == _fullscreen || _headless) return;
  if (fullscreen) {
    _windowed = WindowRect();
    SDL_Rect display{};
    const int index = SDL_GetWindowDisplayIndex(_window);
    SDL_GetDisplayBounds(index < 0 ? 0 : index, &display);
    SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // A window manager makes the window full screen; without one nothing would, so the window
    // also covers the display by hand (with a window manager this changes nothing).
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
  } else {
    SDL_SetWindowFullscreen(_window, 0);
    // Nothing but a window manager would give the window its old size and place back.
    SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
    SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
  }
  _fullscreen = fullscreen;
}

WindowPlacement SdlVideo::placement() const {
  return {_fullscreen ? _windowed : WindowRect(), _fullscreen};
}

}  // namespace engine
