#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Canvas units per sprite pixel: a sprite of 100 pixels per unit shows one pixel per unit.
constexpr float kReferencePixelsPerUnit = 100;

// Needs a non-null texture; Populate checks that first. A texture without a size falls back to the
// full 0..1 region instead of dividing by zero.
Rect SpriteUv(const Sprite& s) {
  const float w = static_cast<float>(s.texture->width), h = static_cast<float>(s.texture->height);
  if (w <= 0 || h <= 0) return {0, 0, 1, 1};
  return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}
}  // namespace

void Image::SetFillAmount(float amount) {
  _fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

float Image::ScreenWidth() const {
  const RectTransform* rt = rectTransform();
  const Canvas* on = canvas();
  if (!rt || !on) return 0;
  const Rect r = rt->rect();
  const Vec2 left = on->WorldToScreenPoint(rt->TransformPoint(Vec3{r.x, r.center().y, 0}));
  const Vec2 right = on->WorldToScreenPoint(rt->TransformPoint(Vec3{r.xMax(), r.center().y, 0}));
  return std::hypot(right.x - left.x, right.y - left.y);
}

Rect Image::DrawnRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  if (cropToFill || !preserveAspect || !sprite || sprite->rect.width <= 0 ||
      sprite->rect.height <= 0 || r.height <= 0)
    return r;
  const float spriteRatio = sprite->rect.width / sprite->rect.height;
  const Vec2 pivot = rt->pivot();
  // A rect of 200 by 100 with a square sprite has ratio 2 > 1, so the width becomes 100 and the
  // spare 100 is split by the pivot: at pivot 0.5, x moves right by 50.
  if (r.width / r.height > spriteRatio) {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

Rect Image::ShownPart() const {
  const RectTransform* rt = rectTransform();
  if (!cropToFill || !rt || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0)
    return {0, 0, 1, 1};
  const Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return {0, 0, 1, 1};
  const float spriteRatio = sprite->rect.width / sprite->rect.height;
  const float rectRatio = r.width / r.height;
  const Vec2 keep{Clamp01(cropAnchor.x), Clamp01(cropAnchor.y)};
  if (rectRatio > spriteRatio) {
    const float v = spriteRatio / rectRatio;  // the rect is wider: cut rows off
    // The anchor counts from the bottom but v from the top, hence 1 - keep.y. With rect ratio 2
    // and sprite ratio 1, v is 0.5; anchor y = 1 starts at 0 (top half) and y = 0 starts at 0.5
    // (bottom half).
    return {0, (1 - v) * (1 - keep.y), 1, v};
  }
  const float u = rectRatio / spriteRatio;  // the rect is narrower: cut columns off
  return {(1 - u) * keep.x, 0, u, 1};
}

void Image::Populate(DrawList& list, const Affine& m) const {
  const Rect r = DrawnRect();
  const bool textured = sprite && sprite->texture;
  const TexturePtr texture = textured ? sprite->texture : nullptr;
  Rect uv = textured ? SpriteUv(*sprite) : Rect{0, 0, 1, 1};
  if (textured && cropToFill) {
    const Rect part = ShownPart();
    uv = {uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
          part.height * uv.height};
  }
  switch (type) {
    case Type::Filled: {
      if (_fillAmount <= 0) return;
      Rect part = r;
      part.width = r.width * _fillAmount;
      if (fillOrigin == FillOrigin::Right) part.x = r.xMax() - part.width;
      AddLocalQuad(list, m, texture, part, SubUv(r, uv, part), DrawColor());
      return;
    }
    case Type::Sliced:
      if (textured) {
        PopulateSliced(list, m, r, uv);
        return;
      }
      break;
    case Type::Simple:
      break;
  }
  AddLocalQuad(list, m, texture, r, uv, DrawColor());
}

void Image::PopulateSliced(DrawList& list, const Affine& m, const Rect& r, const Rect& uv) const {
  const Sprite& s = *sprite;
  const bool bordered = s.border[0] > 0 || s.border[1] > 0 || s.border[2] > 0 || s.border[3] > 0;
  if (!bordered || s.rect.width <= 0 || s.rect.height <= 0) {
    AddLocalQuad(list, m, s.texture, r, uv, DrawColor());
    return;
  }
  // Borders in local units; when the rect is smaller than both borders together they shrink
  // in proportion so the corners never overlap.
  const float unit = kReferencePixelsPerUnit / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100);
  float left = s.border[0] * unit, bottom = s.border[1] * unit, right = s.border[2] * unit,
        top = s.border[3] * unit;
  // Borders of 20 and 40 in a rect 30 wide give k = 0.5, so they become 10 and 20. The middle
  // column is then zero wide and AddLocalQuad skips it.
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  // The same cuts in the sprite's own pixels (u to the right, v downwards from the top).
  const float uCut[4] = {0, s.border[0] / s.rect.width, 1 - s.border[2] / s.rect.width, 1};
  // Borders are stored left, bottom, right, top, so the top one (index 3) is the first cut going
  // down. These cuts use the unshrunk borders: a squeezed corner still shows its whole artwork.
  const float vCut[4] = {0, s.border[3] / s.rect.height, 1 - s.border[1] / s.rect.height, 1};
  const float xCut[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
  const float yCut[4] = {r.yMax(), r.yMax() - top, r.y + bottom, r.y};  // top to bottom
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect part{xCut[col], yCut[row + 1], xCut[col + 1] - xCut[col],
                      yCut[row] - yCut[row + 1]};
      const Rect partUv{uv.x + uCut[col] * uv.width, uv.y + vCut[row] * uv.height,
                        (uCut[col + 1] - uCut[col]) * uv.width,
                        (vCut[row + 1] - vCut[row]) * uv.height};
      AddLocalQuad(list, m, s.texture, part, partUv, DrawColor());
    }
  }
}

}  // namespace engine
