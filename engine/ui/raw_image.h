#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A whole texture (often a camera's render target) drawn over the object's rect.
class RawImage : public Graphic {
 public:
  TexturePtr texture;
  /// The part of the texture shown, in fractions with the origin at its bottom-left.
  Rect uvRect{0, 0, 1, 1};

  void Populate(DrawList& list, const Affine& localToTarget) const override;
};

}  // namespace engine
