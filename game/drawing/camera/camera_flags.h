#pragma once

namespace engine {
class World;
}

namespace game::drawing {

/// What the drawing screen's zoom and pan share, for one run of the game: the wanted size and
/// the flags carry over between visits, and each visit re-reads the start size.
struct CameraFlags {
  // Zoom.
  bool zoomRunning = true;         // zoom input is accepted
  bool zoomStartedBefore = false;  // a pinch happened since the last one-finger begin
  bool isCameraZooming = false;    // two or more touches are down
  bool zoomInPress = false;        // a zoom button is held
  bool zoomOutPress = false;
  float currentOrthographicSize = 0;  // the wanted size
  float initialOrthographicSize = 0;  // the size when the screen started
  // Pan.
  bool panRunning = false;       // the hand tool is chosen, or a right-button drag is under way
  bool touchBegan = false;       // a drag is under way
  bool isCameraDraging = false;  // the pointer moved during the drag

  static CameraFlags& Of(engine::World& world);
};

}  // namespace game::drawing
