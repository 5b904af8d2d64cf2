#pragma once

#include "engine/core/component.h"

namespace game {

/// A picture of the row the child drags: which picture it shows, and whether it has found its
/// shadow (a matched picture is invisible and can no longer be picked up).
class ShadowImageData : public engine::Component {
 public:
  int index = 0;  // picture number, 1 to 12
  bool matched = false;
};

/// A shadow of the row the pictures are dragged onto.
class ShadowActivityImage : public engine::Component {
 public:
  int index = 0;  // picture number, 1 to 12
};

}  // namespace game
