#pragma once

#include "engine/core/component.h"

namespace engine {

/// Clips the drawing and the pointer hits of everything below its object to its rect (the
/// viewport of a scroll view).
class RectMask2D : public Component {};

}  // namespace engine
