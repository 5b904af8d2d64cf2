#pragma once

#include "engine/io/image_codec.h"

namespace engine {

/// PNG and JPEG through SDL_image (libpng, libjpeg). Needs no window: it works in every mode.
class SdlImageCodec : public ImageCodec {
 public:
  SdlImageCodec();
  ~SdlImageCodec() override;

  TexturePtr Decode(std::span<const std::uint8_t> bytes, std::string name) const override;
  std::vector<std::uint8_t> EncodeJpeg(const Texture& texture, int quality) const override;
  std::vector<std::uint8_t> EncodePng(const Texture& texture) const override;
  /// An SDL thread: SDL frees the error text and other per-thread state it keeps when it ends.
  std::function<void()> StartWorker(std::function<void()> work) const override;
};

}  // namespace engine
