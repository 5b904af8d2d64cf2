#pragma once

namespace engine {
class World;
}

namespace game::drawing {

/// What the drawing screen's components share about the pointer, for one run of the game.
struct DrawingFlags {
  bool interactable = false;         // drawing input is accepted
  bool pointerInDrawArea = false;    // the pointer is over the draw area
  bool clickDownOnDrawArea = false;  // a press went down on the draw area and is not up yet
  bool handPanning = false;          // the hand tool is chosen: a drag pans the view
  int selectedContentIndex = 0;      // the chosen content, shared by every tool

  static DrawingFlags& Of(engine::World& world);
};

}  // namespace game::drawing
