#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// Copies the sprites' pixels into one texture, each scaled down (or kept) to fit a square of
/// `side` pixels with its shape kept, and returns sprites on that texture in the same order; a
/// missing sprite stays missing, and the same sprite twice shares one cell. Many pictures drawn
/// from one texture reach the GPU in one batch instead of one call each.
std::vector<SpritePtr> PackSprites(const std::vector<SpritePtr>& sprites, int side,
                                   const std::string& name);

}  // namespace engine
