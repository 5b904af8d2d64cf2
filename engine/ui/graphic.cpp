/*
 * Gives graphics their lookups, default hit test and quad output. A subclass such as Image picks a
 * local rect, takes the matching texture region from SubUv when it draws only part, and hands both
 * to AddLocalQuad, which maps the corners to target pixels.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return RectOf(gameObject());
}

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::HitsLocalPoint(Vec2 localPoint) const {
  const RectTransform* r = rectTransform();
  return r && r->rect().Contains(localPoint);
}

void Graphic::AddLocalQuad(DrawList& list, const Affine& m, const TexturePtr& texture,
                           const Rect& local, const Rect& uv, Color color) {
  // Empty or invisible quads add no geometry, so callers may pass zero-sized parts.
  if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
  const Vec2 corners[4] = {m.Apply({local.x, local.yMax()}).xy(),
                           m.Apply({local.xMax(), local.yMax()}).xy(),
                           m.Apply({local.xMax(), local.y}).xy(), m.Apply({local.x, local.y}).xy()};
  list.AddQuad(texture, corners, uv, color);
}

Rect Graphic::SubUv(const Rect& whole, const Rect& uv, const Rect& part) {
  if (whole.width <= 0 || whole.height <= 0) return uv;
  const float sx = uv.width / whole.width, sy = uv.height / whole.height;
  // v runs down while local y runs up, so v is measured between the tops: the upper quarter of
  // `whole` starts at uv.y itself.
  return {uv.x + (part.x - whole.x) * sx, uv.y + (whole.yMax() - part.yMax()) * sy, part.width * sx,
          part.height * sy};
}

}  // namespace engine
