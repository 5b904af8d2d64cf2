#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::Populate(DrawList& list, const Affine& localToTarget) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  // Draw lists count v from the top of the texture.
  const Rect uv{uvRect.x, 1 - uvRect.yMax(), uvRect.width, uvRect.height};
  AddLocalQuad(list, localToTarget, texture, rt->rect(), uv, DrawColor());
}

}  // namespace engine
