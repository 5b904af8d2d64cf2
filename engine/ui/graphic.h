#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;

/// Something a canvas draws inside its object's rect: an image, a raw image or a text.
/// Canvases draw their graphics in hierarchy order (parents before children, earlier siblings
/// first), so later ones lie on top; the event system hits them in the reverse order.
class Graphic : public Component {
 public:
  Color color = Color::White();
  /// Takes part in pointer hits. A transparent graphic still catches the pointer.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  /// The nearest canvas at or above this object.
  Canvas* canvas() const;

  /// A colour multiplied into `color` by a button's pressed or disabled state.
  Color tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

  /// Adds the graphic's geometry; `localToTarget` maps the object's local units to target pixels.
  virtual void Populate(DrawList& list, const Affine& localToTarget) const = 0;
  /// Whether a point in local units hits the graphic (its rect by default).
  virtual bool HitsLocalPoint(Vec2 localPoint) const;

 protected:
  Color DrawColor() const { return color * _tint; }
  /// Adds one quad covering `local` with the texture region `uv` (v = 0 at the texture's top).
  static void AddLocalQuad(DrawList& list, const Affine& localToTarget, const TexturePtr& texture,
                           const Rect& local, const Rect& uv, Color color);
  /// The part of `uv` that `part` covers when `whole` maps onto all of `uv` (local y up).
  static Rect SubUv(const Rect& whole, const Rect& uv, const Rect& part);

 private:
  Color _tint = Color::White();
};

}  // namespace engine
