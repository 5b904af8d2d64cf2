#pragma once

#include "engine/core/object.h"
#include "game/drawing/screens/ui_events.h"

namespace game::drawing {

class Pointer;
class ScrollSlider;
class TableShape;

/// What the album's cells and page dots do.
class AlbumEvents : public UIEvents {
 public:
  engine::Ref<ScrollSlider> scrollSlider;  // the album's pages

  /// An album cell pressed: the drawing screen opens on its picture.
  void AlbumShapeEvent(TableShape* tableShape);
  /// An album page dot pressed: the album moves to its page.
  void PointerButtonEvent(Pointer* pointer);
};

}  // namespace game::drawing
