#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// Turns picture files into textures and back. A World service; the SDL_image implementation
/// lives in the backend.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  /// PNG or JPEG bytes to a straight RGBA texture; nullptr when the bytes are no picture.
  virtual TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string name) const = 0;
  /// The texture's pixels (alpha dropped) as a baseline JPEG of quality 1..100; empty on failure.
  virtual std::vector<std::uint8_t> EncodeJpeg(const Texture& texture, int quality) const = 0;
  /// The texture's pixels as a PNG; empty on failure.
  virtual std::vector<std::uint8_t> EncodePng(const Texture& texture) const = 0;

  /// Runs the work on a thread of its own and returns what waits for that thread to end. The
  /// codec's library may keep per-thread state (SDL does), which only its own threads free.
  virtual std::function<void()> StartWorker(std::function<void()> work) const;
};

// The running world's codec, for game code. Each returns nothing (and logs why) when there is no
// codec or the data does not fit.

/// Reads and decodes a picture file.
TexturePtr LoadImageFile(const std::filesystem::path& path);
TexturePtr DecodeImage(std::span<const std::uint8_t> bytes, std::string name);
std::vector<std::uint8_t> EncodeToJPG(const Texture& texture, int quality);
std::vector<std::uint8_t> EncodeToPNG(const Texture& texture);

/// Reads and decodes a picture file with the given codec; nullptr if the file cannot be read or
/// decoded. Quiet: the caller decides what to log.
TexturePtr LoadImageFile(const ImageCodec& codec, const std::filesystem::path& path);

}  // namespace engine
