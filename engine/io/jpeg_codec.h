#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// JPEG through libjpeg-turbo, for saved drawings: written with full-resolution colour (4:4:4),
/// so thin coloured strokes keep their colour, and read back strictly. Safe to call from any
/// thread.

/// The texture's pixels (alpha dropped) as a baseline JPEG of quality 1..100, no chroma
/// subsampling; empty on failure.
std::vector<std::uint8_t> EncodeJpeg444(const Texture& texture, int quality);

/// A size in pixels; 0 on either side means the picture's own size.
struct JpegSize {
  int width = 0, height = 0;
};

/// JPEG bytes to a straight RGBA texture. A damaged or truncated file, or anything that is no
/// JPEG, gives nullptr: libjpeg would fill a cut-off picture with grey and call it a warning,
/// which here counts as no picture. With `atLeast`, the picture is decoded at the smallest of
/// libjpeg's scales (1/8 to 8/8) that still covers that size on both sides, keeping its aspect:
/// a thumbnail costs its own pixels, not the full picture's.
TexturePtr DecodeJpeg(std::span<const std::uint8_t> bytes, std::string name, JpegSize atLeast = {});

}  // namespace engine
