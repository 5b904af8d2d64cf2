#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game::drawing {

/// Lays the drawing camera's view on the draw area, wherever the screen's layout puts that area
/// and whatever the screen's shape: the page fills the area at the start size, and the camera
/// draws nothing outside it, so a zoomed picture never slides under the buttons around it.
class DrawAreaView : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::GameObject> area;  // a UI box on a screen canvas
  /// The camera's whole view around the area, as a multiple of the area's size: at the start
  /// size the page (the area) is this much smaller than the view.
  engine::Vec2 viewPerArea{1, 1};

  void LateUpdate() override;
  /// Where the area lies on the screen now, in pixels (origin top-left, y down); empty without
  /// an area on a canvas.
  engine::Rect AreaOnScreen() const;
};

}  // namespace game::drawing
