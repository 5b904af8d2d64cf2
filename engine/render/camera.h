#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// An orthographic camera looking down -z at its transform's x/y. It draws into the screen or,
/// when `targetTexture` is set, into that render target.
class Camera : public Component {
 public:
  float orthographicSize = 3.84f;  // half the view height in world units (768 px at 100 px/unit)
  Color backgroundColor = Color::Rgb(0x87CEEB);
  bool clearBackground = true;
  int depth = 0;                    // cameras draw in increasing depth
  std::uint32_t cullingMask = ~0u;  // drawables whose layerMask shares no bit are skipped
  TexturePtr targetTexture;         // none: the screen
  /// Where the view lies on its target, in target pixels (origin top-left, y down); empty: the
  /// whole target. The orthographic size is half this rectangle's height.
  Rect viewRect;
  /// Nothing is drawn outside this rectangle of the target (pixels); empty: no clip.
  Rect clipRect;

  /// Pixel size of what this camera draws into (the screen or its target texture).
  Vec2 TargetSize() const;
  /// The rectangle of the target the view is laid on: `viewRect`, or the whole target.
  Rect ViewRect() const;
  /// Half the view width in world units.
  float HalfWidth() const;
  /// World units -> target pixels (origin top-left, y down).
  Affine WorldToTarget() const;
  /// A screen point (pixels, y down; z kept) to a world point on the camera's plane.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  /// The world's camera tagged "MainCamera" (or its first camera drawing to the screen).
  static Camera* main(const World& world);
  /// The same in the running world, for code with no world at hand.
  static Camera* main();
};

/// The size of the window (or of the headless frame), in pixels. A World service kept current
/// by the backend; tests set it directly.
struct Screen {
  int width = 1280;
  int height = 768;
  /// Set by the game to keep the display from dimming or sleeping while it runs. The window
  /// backend already keeps the screensaver off for the whole run; the flag is the game's request.
  bool neverSleep = false;
  /// Strips along the top and bottom edges kept for something drawn over the game (a banner),
  /// in density-independent pixels. The layout area leaves them out.
  float reservedTopDp = 0;
  float reservedBottomDp = 0;

  /// The game's layout is never narrower than this: a taller screen shows it letterboxed.
  static constexpr float kNarrowestLayoutAspect = 4.0f / 3.0f;
  /// A phone's short side is about 360 density-independent pixels.
  static constexpr float kShortSideDp = 360;

  static Vec2 Size();
  /// Screen pixels per density-independent pixel: the short side counts kShortSideDp of them.
  static float PixelsPerDp();
  /// Where the game lays out its buttons, in pixels (origin top-left, y down): the screen
  /// without its reserved strips, cut down to kNarrowestLayoutAspect when it is narrower,
  /// centred in what is left.
  static Rect LayoutArea();
  /// The same for a screen of the given size, with the running world's reserved strips, cut
  /// down to `narrowestAspect` (0: never cut, the whole height of a tall screen).
  static Rect LayoutArea(Vec2 size, float narrowestAspect = kNarrowestLayoutAspect);
};

}  // namespace engine
