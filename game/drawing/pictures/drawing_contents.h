#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/drawing/history/layering.h"

namespace game::drawing {

/// The drawing record of one picture, kept for the whole run: the colour and sorting order
/// each part is to show, and the layering counters. Its object holds the picture's strokes
/// and stamps as children and carries the picture's History.
class DrawingContents : public engine::Component {
 public:
  std::map<std::string, engine::Color> shapePartsColors;
  std::map<std::string, int> shapePartsSortingOrder;
  Layering layering;

  int currentSortingOrder() const { return layering.currentSortingOrder; }
  int lastPartSortingOrder() const { return layering.lastPartSortingOrder; }
};

}  // namespace game::drawing
