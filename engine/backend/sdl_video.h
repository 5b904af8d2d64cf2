#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// The SDL video subsystem, one window and its accelerated renderer. A window is resizable and
/// keeps the screen awake; headless, the same renderer runs on SDL's offscreen video driver (an
/// OpenGL context without any display). The software renderer is never used: too slow to play.
class SdlVideo {
 public:
  struct Options {
    bool headless = false;
    int width = 1280;
    int height = 768;
    bool vsync = true;
    std::string title = "Puzzle Garden";
  };

  /// nullptr (with one error line) when no window or accelerated renderer can be made.
  static std::unique_ptr<SdlVideo> Create(const Options& options);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool headless() const { return headless_; }
  /// The renderer's driver name ("opengl", "opengles2").
  const std::string& driverName() const { return driverName_; }
  void ToggleFullscreen();

 private:
  SdlVideo() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool headless_ = false;
  std::string driverName_;
};

}  // namespace engine
