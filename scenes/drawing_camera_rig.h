#pragma once

#include <functional>

#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class Transform;
class World;
}  // namespace engine

namespace Fernhollow::Brushvale::Utility {
class CameraDrag;
class CameraZoom;
class CursorZoomCamera;
}  // namespace Fernhollow::Brushvale::Utility

namespace scenes {

/// What the drawing screen's camera set-up is made of.
struct DrawingCameraRig {
  engine::Ref<engine::Camera> middleCamera;  // "MiddleCamera": zoomed and panned, draws the drawing
  engine::Ref<Fernhollow::Brushvale::Utility::CameraZoom> zoom;
  engine::Ref<Fernhollow::Brushvale::Utility::CameraDrag> drag;
  engine::Ref<Fernhollow::Brushvale::Utility::CursorZoomCamera> magnifier;
  engine::Ref<engine::GameObject> cursor;             // "Cursor": where the pencil tip is
  engine::Ref<engine::RawImage> magnifierOutput;      // hidden until a stroke is drawn
  engine::Ref<engine::GameObject> zoomInButton, zoomOutButton;
};

/// The layer the drawing lives on: the middle camera and the magnifier see it, the main camera
/// (the screen's buttons) does not.
inline constexpr const char* kDrawingLayer = "Drawing";

struct DrawingCameraOptions {
  std::function<bool()> pointerInDrawArea;  // unset: always
  std::function<bool()> handToolActive;     // unset: never
};

/// Adds the drawing screen's cameras to a scene that already has its main camera: the middle
/// camera under the main one, zoomed by pinch, wheel and the two zoom buttons (put on `buttons`,
/// a UI parent) and panned by hand or right button; the magnifier camera following "Cursor"
/// into a small render target, shown on `buttons` by `magnifierOutput`.
DrawingCameraRig AddDrawingCameras(engine::World& world, engine::Transform& buttons,
                                   const DrawingCameraOptions& options);

}  // namespace scenes
