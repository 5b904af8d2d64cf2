#pragma once

#include "tools/artgen/src/picture.h"
#include "tools/artgen/src/sprite_library.h"
#include "tools/artgen/src/surface.h"

namespace artgen {

/// Draws all layers of a picture. Only reads the sprite library, so pictures can be drawn
/// on several threads at once.
Surface RenderPicture(const PictureJob& job, const SpriteLibrary& sprites);

/// Writes a picture of shape layers as an SVG file; false if it cannot be written.
bool WriteSvg(const PictureJob& job, const std::string& path);

}  // namespace artgen
