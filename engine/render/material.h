#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// How a line, trail or particle is painted: an optional texture, tinted by a colour. The shader
/// name is kept for the game's own bookkeeping; every material draws with straight alpha blending.
struct Material {
  std::string shader = "Sprites/Default";
  TexturePtr mainTexture;  // none: plain colour
  Color color = Color::White();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
