#pragma once

#include <vector>

#include "engine/core/world.h"

namespace game {

/// The four bubble pictures, "Feedback/bubble_0" to "Feedback/bubble_3".
inline constexpr int BUBBLE_VARIANTS = 4;
/// Side of a bubble in canvas units.
inline constexpr float BUBBLE_SIZE = 120;

/// A bubble template: a UI object with the picture of the variant, a button, an animator whose
/// "play" pops it, and its BubbleManager.
engine::Prefab BubblePrefab(int variant);
/// One template per picture, for an emitter's bubbleTemplates.
std::vector<engine::Prefab> BubbleTemplates();

}  // namespace game
