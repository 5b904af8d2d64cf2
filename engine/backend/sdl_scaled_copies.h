#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL_render.h>

namespace engine {

/// Pictures stretched once to the size they are drawn at, for SDL's software renderer. It
/// stretches a scaled picture into a scratch picture of the whole drawn size on every draw,
/// before any clip applies, so a frame that draws a thin strip of the screen again still paid
/// for every full-screen backdrop it crosses. A picture drawn at its own size is only blended
/// inside the clip. The copies hold the same straight colours the stretch gives, so they blend
/// into the same pixels.
class SdlScaledCopies {
 public:
  explicit SdlScaledCopies(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~SdlScaledCopies();
  SdlScaledCopies(const SdlScaledCopies&) = delete;
  SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

  /// `source`'s part `part` stretched to width x height; nullptr when it cannot be made (too
  /// large for what is kept). Leaves the render target and its clip as they were.
  SDL_Texture* Get(SDL_Texture* source, std::uint32_t version, const SDL_Rect& part, int width,
                   int height);
  /// Drops the copies not drawn for a while (call once a frame).
  void EndFrame();

 private:
  struct Copy {
    SDL_Texture* source;
    std::uint32_t version;
    SDL_Rect part;
    int width, height;
    SDL_Texture* texture;
    int idleFrames;
  };
  /// Frames a copy is kept undrawn: a frame that draws parts of the screen leaves out what lies
  /// elsewhere.
  static constexpr int kKeptIdleFrames = 120;
  /// At most this many pixels are kept in copies (a few screens' worth).
  static constexpr long kMaxPixels = 4L * 1920 * 1080;

  SDL_Renderer* _renderer;
  std::vector<Copy> _copies;
  long _pixels = 0;
};

}  // namespace engine
