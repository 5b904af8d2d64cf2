#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

/// A picture in memory in cairo's ARGB32 layout: premultiplied, one 32-bit word per pixel,
/// rows packed without padding (width * 4 is a valid cairo stride for ARGB32).
struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace artgen
