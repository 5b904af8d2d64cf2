#include "game/drawing/camera/draw_area_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game::drawing {

engine::Rect DrawAreaView::AreaOnScreen() const {
  const engine::RectTransform* rect = area ? engine::RectOf(*area) : nullptr;
  const engine::Canvas* canvas = area ? area->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!rect || !canvas) return {};
  const engine::Affine toScreen =
      canvas->rootCanvas()->WorldToScreen() * area->transform().LocalToWorld();
  const engine::Rect local = rect->rect();
  const engine::Vec2 a = toScreen.Apply({local.x, local.y, 0}).xy();
  const engine::Vec2 b = toScreen.Apply({local.xMax(), local.yMax(), 0}).xy();
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void DrawAreaView::LateUpdate() {
  if (!targetCamera) return;
  const engine::Rect on = AreaOnScreen();
  if (on.width <= 0 || on.height <= 0) return;
  const engine::Vec2 view{on.width * viewPerArea.x, on.height * viewPerArea.y};
  const engine::Vec2 centre = on.center();
  targetCamera->viewRect = {centre.x - view.x / 2, centre.y - view.y / 2, view.x, view.y};
  targetCamera->clipRect = on;
}

}  // namespace game::drawing
