#pragma once

#include "engine/core/math.h"

namespace engine {

/// The game's reference screen, 1280 x 768 with the origin at the top left and y down, laid on
/// the real screen the way the scenes' canvases (ui_build::AddCanvas) lay their reference size:
/// whole inside the layout area (Screen::LayoutArea), centred in it. Scripts tap in these
/// coordinates and scene dumps report rectangles in them, so both read the same at any window size.
struct ReferenceSpace {
  static Vec2 ToScreen(Vec2 reference, Vec2 screen);
  static Vec2 FromScreen(Vec2 screenPoint, Vec2 screen);
  /// The same on the running world's screen.
  static Vec2 ToScreen(Vec2 reference);
  static Vec2 FromScreen(Vec2 screenPoint);
};

}  // namespace engine
