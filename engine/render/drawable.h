#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;
class Camera;

/// What a drawable needs to know to emit its geometry for one camera view.
struct DrawContext {
  DrawList& list;
  const Camera& camera;
  Affine worldToTarget;  // world units -> target pixels of this camera
  Vec2 targetSize;       // pixels
};

/// Sort key of a drawable: lower draws first. Ties keep hierarchy order.
struct DrawOrder {
  /// Drawables at or above this layer are drawn once, after every camera, straight onto the
  /// screen (screen-space overlays such as the scene fade); their context is the last camera
  /// that drew to the screen.
  static constexpr int kScreenOverlay = 1 << 24;

  int layer = 0;    // coarse band: world renderers 0; canvases add their own (see Canvas)
  int order = 0;    // sorting order inside the band
  float depth = 0;  // farther (greater z) first when layer and order tie
};

/// A component that draws: sprite, line and trail renderers, particle bursts and canvases.
/// The render system finds every live Drawable each frame, sorts them by their order, and asks
/// each to add its commands.
class Drawable : public Component {
 public:
  virtual DrawOrder Order() const = 0;
  virtual void Draw(DrawContext& context) const = 0;
  /// Object layer bit tested against the camera's culling mask.
  std::uint32_t layerMask = 1;
};

}  // namespace engine
