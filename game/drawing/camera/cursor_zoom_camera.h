#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game::drawing {

/// The magnifier: a small camera of its own that follows the cursor over the drawing while a
/// stroke is drawn, so the child sees the tip of the pencil larger than the finger.
class CursorZoomCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cursor;  // the node named "Cursor"
  float speed = 10;
  engine::Ref<engine::Camera> middleCam;  // the camera of "MiddleCamera", which holds the drawing
  engine::Ref<engine::Camera> mainCam;    // the camera of "MainCamera"
  /// The magnifier's picture on the screen, and when it is shown: while a stroke is drawn. The
  /// camera draws only then, so it costs nothing the rest of the time.
  engine::Ref<engine::GameObject> output;
  std::function<bool()> showWhile;

  void Start() override;
  void Update() override;
  /// One follow step of a coordinate towards its target.
  float GetValue(float currentValue, float targetValue) const;
};

}  // namespace game::drawing
