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

namespace game::drawing {
class CameraDrag;
class CameraZoom;
class CursorZoomCamera;
}  // namespace game::drawing

namespace scenes {

/// What the drawing screen's camera set-up is made of.
struct DrawingCameraRig {
  engine::Ref<engine::Camera> middleCamera;  // "MiddleCamera": zoomed and panned, draws the drawing
  engine::Ref<game::drawing::CameraZoom> zoom;
  engine::Ref<game::drawing::CameraDrag> drag;
  engine::Ref<game::drawing::CursorZoomCamera> magnifier;
  engine::Ref<engine::RawImage> magnifierOutput;    // shown only while a stroke is drawn
  engine::Ref<engine::Camera> renderTextureCamera;  // frames the page for the saved JPEG
  engine::Ref<engine::GameObject> zoomInButton, zoomOutButton;
};

/// The start size of the drawing camera: the main camera's, so the page fills the draw area.
inline constexpr float kDrawingStartSize = 3.84f;
/// The layer of the cursor: only the main camera, which never moves, draws it, because the
/// cursor is placed in the main camera's view; every other camera draws all but the cursor.
inline constexpr const char* kCursorLayer = "Cursor";
/// The saved picture: the page of 8 x 6 units at one pixel per canvas unit.
inline constexpr int kSavedPictureWidth = 800, kSavedPictureHeight = 600;

struct DrawingCameraOptions {
  engine::GameObject* cursor = nullptr;  // "Cursor"; put on the cursor layer here
  /// The UI box the page is shown in: the middle camera's view is laid on it, the page filling
  /// it at the start size, and draws nothing outside it. Unset: the whole screen.
  engine::GameObject* drawArea = nullptr;
  std::function<bool()> pointerInDrawArea;  // unset: always
  std::function<bool()> handToolActive;     // unset: never
  std::function<bool()> strokeUnderWay;     // unset: never (the magnifier stays hidden)
};

/// Adds the drawing screen's cameras to a scene that has its main camera: the middle camera
/// under the main one, zoomed by pinch, wheel and the two zoom buttons (put on `buttons`, a UI
/// parent) and panned by hand or right button; the magnifier camera following the cursor into
/// a small render target shown on `buttons`; and the camera tagged "RenderTextureCamera" that
/// draws the page into the picture to save, switched on only for the frame of a save.
DrawingCameraRig AddDrawingCameras(engine::World& world, engine::Transform& buttons,
                                   const DrawingCameraOptions& options);

}  // namespace scenes
