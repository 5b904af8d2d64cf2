#include "scenes/drawing/drawing_camera_rig.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_layers.h"
#include "engine/render/texture.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builders.h"
#include "game/drawing/camera/camera_drag.h"
#include "game/drawing/camera/camera_zoom.h"
#include "game/drawing/camera/cursor_zoom_camera.h"
#include "game/drawing/camera/draw_area_view.h"

namespace scenes {

namespace {

using game::drawing::CameraDrag;
using game::drawing::CameraZoom;
using game::drawing::CursorZoomCamera;

constexpr float kMagnifierSize = 0.8f;  // half the height the magnifier shows, in world units
constexpr int kMagnifierPixels = 256;
constexpr float kPageHalfHeight = 3;  // the page is 6 units high
// At the start size the view is the 1280 x 768 reference screen around the 800 x 600 page.
constexpr engine::Vec2 kViewPerDrawArea{1280.0f / 800, 768.0f / 600};
constexpr engine::Vec2 kZoomInAt{-470, -150}, kZoomOutAt{-470, -240}, kZoomButtonSize{80, 80};
constexpr engine::Vec2 kMagnifierAt{525, -318};
constexpr float kMagnifierOnScreenSize = 120;
constexpr engine::Color kPaper = engine::Color::Rgb(0xFFFFFF);

// A button that acts while held: press and release go to the zoom, wherever the finger lifts.
engine::GameObject& HoldButton(engine::World& world, engine::Transform& parent, const char* name,
                               const char* picture, engine::Vec2 at, CameraZoom& zoom,
                               void (CameraZoom::*press)(), void (CameraZoom::*release)()) {
  namespace ui = engine::ui_build;
  engine::GameObject& button = ui::Box(world, name, parent, at, kZoomButtonSize);
  ui::Picture(button, picture);
  auto& trigger = button.AddComponent<engine::EventTrigger>();
  auto onPress = ui::Bind(zoom, press);
  auto onRelease = ui::Bind(zoom, release);
  trigger.AddListener(engine::EventTriggerType::PointerDown,
                      [onPress](const engine::PointerEventData&) { onPress(); });
  trigger.AddListener(engine::EventTriggerType::PointerUp,
                      [onRelease](const engine::PointerEventData&) { onRelease(); });
  return button;
}

void PutOnLayer(engine::GameObject& object, std::uint32_t mask) {
  for (const auto& c : object.components())
    if (auto* drawable = dynamic_cast<engine::Drawable*>(c.get())) drawable->layerMask = mask;
  for (const auto& child : object.children()) PutOnLayer(*child, mask);
}

engine::Camera& DrawingCamera(engine::World& world, const char* name, float size, int depth,
                              engine::Color background) {
  engine::GameObject& holder = world.CreateObject(name);
  holder.transform().localPosition = {0, 0, -10};
  auto& camera = holder.AddComponent<engine::Camera>();
  camera.orthographicSize = size;
  camera.depth = depth;
  camera.cullingMask = ~engine::RenderLayers::Mask(kCursorLayer);
  camera.backgroundColor = background;
  return camera;
}

}  // namespace

DrawingCameraRig AddDrawingCameras(engine::World& world, engine::Transform& buttons,
                                   const DrawingCameraOptions& options) {
  const std::uint32_t cursorLayer = engine::RenderLayers::Mask(kCursorLayer);
  DrawingCameraRig rig;
  engine::Camera* main = engine::Camera::main(world);
  // The middle camera clears the screen and draws the drawing; the main camera draws only the
  // cursor over it, and the screen's buttons.
  engine::Camera& middle = DrawingCamera(world, "MiddleCamera", kDrawingStartSize, -1,
                                         main ? main->backgroundColor : kPaper);
  if (main) {
    main->orthographicSize = kDrawingStartSize;
    main->cullingMask = cursorLayer;
    main->clearBackground = false;
  }
  rig.middleCamera = middle;
  if (options.drawArea) {
    auto& view = middle.gameObject().AddComponent<game::drawing::DrawAreaView>();
    view.targetCamera = middle;
    view.area = options.drawArea;
    view.viewPerArea = kViewPerDrawArea;
  }
  if (options.cursor) PutOnLayer(*options.cursor, cursorLayer);

  engine::GameObject& controls = world.CreateObject("CameraControls");
  auto& zoom = controls.AddComponent<CameraZoom>();
  zoom.targetCamera = middle;
  zoom.pointerInDrawArea = options.pointerInDrawArea;
  zoom.handToolActive = options.handToolActive;
  auto& drag = controls.AddComponent<CameraDrag>();
  drag.targetCamera = middle;
  drag.pointerInDrawArea = options.pointerInDrawArea;
  drag.handToolActive = options.handToolActive;
  rig.zoom = zoom;
  rig.drag = drag;

  engine::Camera& magnifierCamera =
      DrawingCamera(world, "CursorZoomCamera", kMagnifierSize, -2, kPaper);
  magnifierCamera.targetTexture =
      engine::Texture::CreateRenderTarget("Magnifier", kMagnifierPixels, kMagnifierPixels);
  auto& magnifier = magnifierCamera.gameObject().AddComponent<CursorZoomCamera>();
  magnifier.cursor = options.cursor;
  magnifier.showWhile = options.strokeUnderWay;
  rig.magnifier = magnifier;

  namespace ui = engine::ui_build;
  engine::GameObject& output = ui::Box(world, "CursorZoomOutput", buttons, kMagnifierAt,
                                       {kMagnifierOnScreenSize, kMagnifierOnScreenSize});
  auto& image = output.AddComponent<engine::RawImage>();
  image.texture = magnifierCamera.targetTexture;
  image.raycastTarget = false;
  magnifier.output = output;
  rig.magnifierOutput = image;

  engine::Camera& saved = DrawingCamera(world, "RenderTextureCamera", kPageHalfHeight, -3, kPaper);
  saved.gameObject().tag = "RenderTextureCamera";
  saved.targetTexture =
      engine::Texture::CreateRenderTarget("SavedPicture", kSavedPictureWidth, kSavedPictureHeight);
  saved.SetEnabled(false);
  rig.renderTextureCamera = saved;

  rig.zoomInButton =
      HoldButton(world, buttons, "ZoomInButton", "DrawingUI/button_zoom_in", kZoomInAt, zoom,
                 &CameraZoom::OnZoomInPress, &CameraZoom::OnZoomInPressRelease);
  rig.zoomOutButton =
      HoldButton(world, buttons, "ZoomOutButton", "DrawingUI/button_zoom_out", kZoomOutAt, zoom,
                 &CameraZoom::OnZoomOutPress, &CameraZoom::OnZoomOutPressRelease);
  return rig;
}

}  // namespace scenes
