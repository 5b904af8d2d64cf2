#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Named render layers as bits for Drawable::layerMask and Camera::cullingMask. "Default" is bit
/// 0; every other name gets the next free bit the first time it is asked for (up to 32 names).
struct RenderLayers {
  static std::uint32_t Mask(std::string_view name);
};

}  // namespace engine
