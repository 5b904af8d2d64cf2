#pragma once

#include "game/drawing/screens/ui_events.h"

namespace game::drawing {

/// What the buttons of the section's first page do.
class FirstPageEvents : public UIEvents {
 public:
  /// The palette pressed: the drawing screen opens on the blank page.
  void BlankPageEvent();
};

}  // namespace game::drawing
