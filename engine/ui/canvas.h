#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

class Graphic;
class RectTransform;
class World;

/// How a scaled canvas follows a screen whose shape differs from its reference resolution.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  // blend the width and height ratios by `matchWidthOrHeight`
  Expand               // the smaller ratio: the whole reference rectangle stays on the screen
};

/// Where a canvas lies.
enum class RenderMode {
  ScreenSpaceOverlay,  // on top of everything, in screen pixels
  ScreenSpaceCamera,   // on a plane in front of `worldCamera`, filling its view
  WorldSpace           // an object in the world like any other
};

/// The root of a UI tree: it draws the graphics below it in hierarchy order and gives the event
/// system what lies under a pointer. A root canvas in a screen mode sizes its rect to the
/// screen (or its layout area), scaled from the reference resolution; a camera canvas maps its
/// units into world units, so at the reference size 100 canvas units make one world unit.
///
/// A canvas below another canvas draws as part of it, unless it has `overrideSorting`: then it
/// draws (and is hit) as a separate layer at its own `sortingOrder`.
class Canvas : public Drawable {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 10;  // in front of the camera, world units
  int sortingOrder = 0;
  bool overrideSorting = false;
  /// Scale with the screen size from the reference resolution (else one unit is one pixel).
  bool scaleWithScreenSize = true;
  static constexpr Vec2 kDefaultReferenceResolution{1280, 768};
  static constexpr ScreenMatchMode kDefaultMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  static constexpr float kDefaultMatch = 1;
  Vec2 referenceResolution = kDefaultReferenceResolution;
  ScreenMatchMode screenMatchMode = kDefaultMatchMode;
  float matchWidthOrHeight = kDefaultMatch;  // 0: follow the width, 1: follow the height
  /// A root canvas in a screen mode covers the screen's layout area (Screen::LayoutArea: no
  /// reserved strip, letterboxed on tall screens) instead of the whole screen. Buttons belong
  /// on such a canvas; backgrounds cover the whole screen.
  bool fitLayoutArea = false;
  /// How narrow that layout area may be before a taller screen letterboxes it; 0 keeps the
  /// screen's whole height, for a screen with a portrait layout of its own.
  float narrowestAspect = Screen::kNarrowestLayoutAspect;

  /// Overlay canvases lie above every world renderer and camera canvas, drawn once over the
  /// finished screen.
  static constexpr int kOverlayLayer = DrawOrder::kScreenOverlay;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  /// Draws and is hit as a layer of its own (a root, or a nested canvas with overrideSorting).
  bool sortsItself() const { return isRootCanvas() || overrideSorting; }
  /// The mode of the root canvas (a camera canvas without a camera acts as an overlay).
  RenderMode EffectiveRenderMode() const;
  /// The sorting order this canvas's graphics are drawn and hit with.
  int EffectiveSortingOrder() const;
  float scaleFactor() const;
  /// How much a scaled canvas with these settings grows from its reference size on a screen (or
  /// camera target) of the given size.
  static float ScaleFactorFor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match);
  /// The camera that turns pointers into points of this canvas: none for overlays.
  Camera* eventCamera() const;
  /// World units to screen (or camera target) pixels, origin top-left, y down.
  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec3 world) const { return WorldToScreen().Apply(world).xy(); }
  /// A screen point on the plane of the given world depth.
  Vec3 ScreenToWorldPoint(Vec2 screen, float worldZ) const;

  /// Places and sizes a root canvas in a screen mode from the screen and the camera.
  void RefreshRootGeometry();
  /// Brings every canvas and the layouts below them up to date now.
  static void ForceUpdateCanvases(World& world);
  static void ForceUpdateCanvases();
  /// Refreshes the geometry of every live root canvas.
  static void RefreshAll(World& world);

  DrawOrder Order() const override;
  void Draw(DrawContext& context) const override;

  /// What a walk over this canvas's own graphics (in draw order) hears. Nested canvases with
  /// overrideSorting and hidden objects are skipped; masks enclose the graphics they clip.
  struct Visitor {
    std::function<void(const RectTransform& mask)> enterMask;
    std::function<void(const Graphic& graphic)> graphic;
    std::function<void()> exitMask;
  };
  void Walk(const Visitor& visitor) const;
  /// Whether this canvas draws in the given camera's view.
  bool DrawsWith(const Camera& camera) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The pixels of the screen (or camera target) a root canvas in a screen mode covers, origin
  /// top-left, y down.
  Rect CoveredPixels() const;
  void WalkObject(const GameObject& object, const Visitor& visitor, bool isScope) const;
};

/// The live canvases of a world, in the order they were enabled. A run-state of the World.
struct CanvasRegistry {
  std::vector<Canvas*> live;
};

}  // namespace engine
