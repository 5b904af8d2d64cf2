/*
 * Maps two opposite screen corners through the canvas into the parent rect's units, then sizes and
 * centres the object's rect to span them. Without a canvas or a parent rect it does nothing.
 */
#include "engine/ui/cover_screen.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// The tolerance absorbs rounding from the transforms, which could otherwise cause a write in every
// frame.
bool Near(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}
}  // namespace

void CoverScreen::Cover() {
  RectTransform* rect = RectOf(gameObject());
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const RectTransform* parent = rect ? dynamic_cast<const RectTransform*>(rect->parent()) : nullptr;
  if (!canvas || !parent) return;
  // The screen's corners in the parent's units.
  const Vec2 screen = Screen::Size();
  const float z = rect->position().z;
  const Vec3 a = parent->InverseTransformPoint(canvas->ScreenToWorldPoint({0, 0}, z));
  const Vec3 b = parent->InverseTransformPoint(canvas->ScreenToWorldPoint(screen, z));
  // Screen y runs down and canvas y up, so the differences can be negative.
  const Vec2 size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
  const Vec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const Vec2 from = parent->rect().center();  // where a centred anchor puts the rect
  // Corners at x -700 and 740 give a width of 1440 and a centre of 20; with the parent's centre at
  // 0, the position is 20.
  const Vec2 position{centre.x - from.x, centre.y - from.y};
  // Only a change moves it, so a still screen stays still.
  if (rect->anchorMin() != Vec2{0.5f, 0.5f} || rect->anchorMax() != Vec2{0.5f, 0.5f})
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (!Near(rect->pivot(), {0.5f, 0.5f})) rect->SetPivot({0.5f, 0.5f});
  if (!Near(rect->sizeDelta(), size)) rect->SetSizeDelta(size);
  if (!Near(rect->anchoredPosition(), position)) rect->SetAnchoredPosition(position);
}

}  // namespace engine
