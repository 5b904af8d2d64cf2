#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A UTF-8 text label laid out by the font renderer inside the object's rect.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // canvas units
  bool bold = false;
  TextAlign alignment = TextAlign::MiddleCenter;
  /// Keeps the text on one line inside the rect, smaller when it would not fit: a star total of
  /// five digits stays one number.
  bool shrinkToFit = false;

  void Populate(DrawList& list, const Affine& localToTarget) const override;
};

}  // namespace engine
