#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TextureCoverage;

/// Pixels of a picture, kept on the CPU side (straight RGBA8, row 0 at the top). The backend
/// uploads a GPU copy when it first draws the texture and again whenever `version` changes.
/// A render target is drawn into by a camera; its pixels are valid only after a read-back.
struct Texture {
  std::string name;
  std::string resourcePath;  // "Feedback/star" when read from the resources; empty when made
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, or empty for a render target
  /// The map of a picture from the resources' clear, solid and opaque cells, made where it was
  /// decoded (off the main thread when decoded ahead); none for pictures made while the game
  /// runs, which are drawn whole. It holds for the version it was made from.
  std::shared_ptr<const TextureCoverage> coverage;
  bool renderTarget = false;
  std::uint32_t version = 0;  // bump after changing pixels
  const std::uint64_t id = NextId();

  /// Alpha (0..255) at pixel (x, y), 0 outside or when there are no pixels.
  std::uint8_t AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
    return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }

  static std::shared_ptr<Texture> Create(std::string name, int width, int height,
                                         Color fill = Color::Clear());
  static std::shared_ptr<Texture> CreateRenderTarget(std::string name, int width, int height);

 private:
  static std::uint64_t NextId();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
