#include "scenes/drawing_camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_layers.h"
#include "engine/render/texture.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builders.h"
#include "game/drawing/utility/camera_drag.h"
#include "game/drawing/utility/camera_zoom.h"
#include "game/drawing/utility/cursor_zoom_camera.h"

namespace scenes {

namespace {

using Fernhollow::Brushvale::Utility::CameraDrag;
using Fernhollow::Brushvale::Utility::CameraZoom;
using Fernhollow::Brushvale::Utility::CursorZoomCamera;

constexpr float kStartSize = 5;        // the farthest the view zooms out
constexpr float kMagnifierSize = 0.8f;  // half the height the magnifier shows, in world units
constexpr int kMagnifierPixels = 256;
constexpr engine::Vec2 kZoomInAt{560, -120}, kZoomOutAt{560, -260}, kZoomButtonSize{110, 110};
constexpr engine::Vec2 kMagnifierAt{-500, 230}, kMagnifierOnScreen{240, 240};

// A button that acts while held: press and release go to the zoom, wherever the finger lifts.
engine::GameObject& HoldButton(engine::World& world, engine::Transform& parent, const char* name,
                               const char* picture, engine::Vec2 at, CameraZoom& zoom,
                               void (CameraZoom::*press)(), void (CameraZoom::*release)()) {
  namespace ui = engine::ui_build;
  engine::GameObject& button = ui::Box(world, name, parent, at, kZoomButtonSize);
  ui::Picture(button, picture);
  // Press and release are heard separately because a hold needs both; a plain button would report
  // only the finished click.
  auto& trigger = button.AddComponent<engine::EventTrigger>();
  auto onPress = ui::Bind(zoom, press);
  auto onRelease = ui::Bind(zoom, release);
  trigger.AddListener(engine::EventTriggerType::PointerDown,
                      [onPress](const engine::PointerEventData&) { onPress(); });
  trigger.AddListener(engine::EventTriggerType::PointerUp,
                      [onRelease](const engine::PointerEventData&) { onRelease(); });
  return button;
}

}  // namespace

DrawingCameraRig AddDrawingCameras(engine::World& world, engine::Transform& buttons,
                                   const DrawingCameraOptions& options) {
  const std::uint32_t drawing = engine::RenderLayers::Mask(kDrawingLayer);
  if (engine::Camera* main = engine::Camera::main()) main->cullingMask &= ~drawing;

  DrawingCameraRig rig;
  engine::GameObject& middle = world.CreateObject("MiddleCamera");
  auto& middleCamera = middle.AddComponent<engine::Camera>();
  middleCamera.orthographicSize = kStartSize;
  middleCamera.depth = -1;  // under the main camera, which draws the buttons over it
  middleCamera.cullingMask = drawing;
  middleCamera.backgroundColor = engine::Color::Rgb(0xFFFFFF);
  rig.middleCamera = middleCamera;

  engine::GameObject& controls = world.CreateObject("CameraControls");
  auto& zoom = controls.AddComponent<CameraZoom>();
  zoom.targetCamera = middleCamera;
  zoom.pointerInDrawArea = options.pointerInDrawArea;
  zoom.handToolActive = options.handToolActive;
  auto& drag = controls.AddComponent<CameraDrag>();
  drag.targetCamera = middleCamera;
  drag.pointerInDrawArea = options.pointerInDrawArea;
  drag.handToolActive = options.handToolActive;
  rig.zoom = zoom;
  rig.drag = drag;

  rig.cursor = world.CreateObject("Cursor");
  engine::GameObject& magnifierHolder = world.CreateObject("CursorZoomCamera");
  auto& magnifierCamera = magnifierHolder.AddComponent<engine::Camera>();
  magnifierCamera.orthographicSize = kMagnifierSize;
  magnifierCamera.cullingMask = drawing;
  magnifierCamera.depth = -2;
  magnifierCamera.backgroundColor = middleCamera.backgroundColor;
  magnifierCamera.targetTexture =
      engine::Texture::CreateRenderTarget("Magnifier", kMagnifierPixels, kMagnifierPixels);
  auto& magnifier = magnifierHolder.AddComponent<CursorZoomCamera>();
  magnifier.cursor = rig.cursor;
  rig.magnifier = magnifier;

  namespace ui = engine::ui_build;
  engine::GameObject& output = ui::Box(world, "CursorZoomOutput", buttons, kMagnifierAt,
                                       kMagnifierOnScreen);
  auto& image = output.AddComponent<engine::RawImage>();
  image.texture = magnifierCamera.targetTexture;
  image.raycastTarget = false;
  output.SetActive(false);
  rig.magnifierOutput = image;

  rig.zoomInButton = HoldButton(world, buttons, "ZoomInButton", "DrawingUI/button_zoom_in", kZoomInAt,
                                zoom, &CameraZoom::OnZoomInPress, &CameraZoom::OnZoomInPressRelease);
  rig.zoomOutButton =
      HoldButton(world, buttons, "ZoomOutButton", "DrawingUI/button_zoom_out", kZoomOutAt, zoom,
                 &CameraZoom::OnZoomOutPress, &CameraZoom::OnZoomOutPressRelease);
  return rig;
}

}  // namespace scenes
