#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/window_placement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// The SDL video subsystem, one window and its renderer (a GPU's, or SDL's software renderer where
/// there is no GL or SDL_RENDER_DRIVER asks for it). A window is resizable and keeps the screen
/// awake; headless, the same renderer runs on SDL's offscreen video driver.
///
/// A window asked for a size (`sizeAsked`) opens width x height, shrunk to fit the primary
/// display's usable area (title bar and frame included) keeping its shape. Otherwise it opens
/// where it was left (`remembered`) when that still fits the displays, else at the largest 5:3
/// size that fits the primary display. Headless it is width x height.
class SdlVideo {
 public:
  struct Options {
    bool headless = false;
    int width = 1280;
    int height = 768;
    bool sizeAsked = false;  // a window of width x height, not a size of its own choosing
    bool vsync = true;
    std::string title = "Puzzle Garden";
    std::optional<WindowPlacement> remembered;
  };

  /// nullptr (with one error line) when no window or renderer with render targets can be made.
  static std::unique_ptr<SdlVideo> Create(const Options& options);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  SDL_Window* window() const { return _window; }
  SDL_Renderer* renderer() const { return _renderer; }
  bool headless() const { return _headless; }
  /// The renderer's driver name ("opengl", "opengles2", "software").
  const std::string& driverName() const { return _driverName; }
  /// SDL's own software renderer, drawing on the window's surface.
  bool software() const { return _driverName == "software"; }

  /// Full screen on the window's display, or back to the size and place it had before. Also
  /// without a window manager (which would otherwise size and restore it): the window is then
  /// sized and placed by hand.
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!_fullscreen); }
  bool fullscreen() const { return _fullscreen; }
  /// The window as it is now, to be remembered: its windowed size and place even while full
  /// screen.
  WindowPlacement placement() const;

 private:
  SdlVideo() = default;
  DesktopRect WindowRect() const;
  void FitDecorationsInto(const DesktopRect& usable, const Options& options);
  bool _fullscreen = false;
  DesktopRect _windowed;  // while full screen: where to go back to
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _headless = false;
  std::string _driverName;
};

}  // namespace engine
