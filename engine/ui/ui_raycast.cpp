/*
 * Turns a screen point into the list of UI graphics below it, and converts points between the
 * screen, the world and a rect's own plane. RaycastUi picks the canvases that can take the point,
 * RaycastCanvas walks each one in drawing order and appends its hits, and a final sort puts the
 * topmost first. Two vectors are filled in step, the hits and the list position of each hit's
 * canvas, because the sort needs both. The RectTransformUtility methods stand apart from this:
 * they work on a given rect, object or point and ignore masks and raycastTarget.
 */
#include "engine/ui/ui_raycast.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The point of the object's own plane under a world point, seen along the cameras' view (z):
// the inverse of the x/y part of its map. A graphic turned edge-on or shrunk to nothing covers
// no point at all, so it has none (inverting its full map would send every point to its middle).
std::optional<Vec2> LocalPoint(const Transform& t, Vec2 worldXY) {
  const Affine m = t.LocalToWorld();
  const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  const float det = a * d - b * c;
  const float size = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
  // The limit grows with the square of the entries, so a tiny but upright graphic still counts: a
  // uniform scale of 0.001 gives a det of 1e-6 against a limit of about 4e-12. A zero scale
  // compares 0 > 0 and fails, and the negated test also turns away NaN.
  if (!(std::fabs(det) > 1e-6f * size * size)) return std::nullopt;
  // With scale 2 and offset (10, 0), the world point (14, 6) leaves (4, 6); det is 4, so the
  // result is (8 / 4, 12 / 4) = (2, 3).
  const float x = worldXY.x - m.t.x, y = worldXY.y - m.t.y;
  return Vec2{(d * x - b * y) / det, (a * y - c * x) / det};
}

void RaycastCanvas(const Canvas& canvas, std::size_t canvasIndex, Vec2 screen,
                   std::vector<RaycastResult>& out, std::vector<std::size_t>& canvasOf) {
  const Vec2 worldXY = canvas.ScreenToWorldPoint(screen, 0).xy();
  const int layer =
      canvas.EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? Canvas::kOverlayLayer : 0;
  const int sortingOrder = canvas.EffectiveSortingOrder();
  // Nested canvases take the z of their root, so depth cannot separate two canvases under one
  // root.
  const float depth = canvas.rootCanvas()->transform().position().z;
  Camera* camera = canvas.eventCamera();
  int drawIndex = 0;
  int hiddenByMasks = 0;  // open masks that the point lies outside
  // One entry per open mask, so leaving a mask takes back only what it added: a point outside the
  // outer mask but inside the inner one counts 1, stays at 1 when the inner closes and returns to
  // 0 with the outer.
  std::vector<bool> maskOutside;
  Canvas::Visitor visitor;
  visitor.enterMask = [&](const RectTransform& mask) {
    const std::optional<Vec2> local = LocalPoint(mask, worldXY);
    const bool outside = !local || !mask.rect().Contains(*local);
    maskOutside.push_back(outside);
    hiddenByMasks += outside ? 1 : 0;
  };
  visitor.exitMask = [&] {
    hiddenByMasks -= maskOutside.back() ? 1 : 0;
    maskOutside.pop_back();
  };
  visitor.graphic = [&](const Graphic& g) {
    // Counted before the tests, so a graphic that is not hit uses up an index too and the numbers
    // follow the drawing order.
    const int index = drawIndex++;
    if (!g.raycastTarget || hiddenByMasks > 0) return;
    const std::optional<Vec2> local = LocalPoint(g.transform(), worldXY);
    if (!local || !g.HitsLocalPoint(*local)) return;
    RaycastResult r;
    r.gameObject = &g.gameObject();
    r.eventCamera = camera;
    r.screenPosition = screen;
    r.worldPosition = {worldXY.x, worldXY.y, g.transform().position().z};
    r.sortingLayer = layer;
    r.sortingOrder = sortingOrder;
    r.depth = depth;
    r.drawIndex = index;
    out.push_back(r);
    canvasOf.push_back(canvasIndex);
  };
  canvas.Walk(visitor);
}

}  // namespace

std::vector<RaycastResult> RaycastUi(World& world, Vec2 screenPoint) {
  std::vector<RaycastResult> hits;
  std::vector<std::size_t> canvasOf;
  const std::vector<Canvas*> canvases = world.RunState<CanvasRegistry>().live;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    const Canvas* c = canvases[i];
    if (!c->IsActiveAndEnabled() || !c->sortsItself() || !c->rectTransform()) continue;
    // Only world-space canvases are dropped for lacking a camera; the other modes go on with a
    // null eventCamera in their results.
    if (c->EffectiveRenderMode() == RenderMode::WorldSpace && !c->eventCamera()) continue;
    RaycastCanvas(*c, i, screenPoint, hits, canvasOf);
  }
  // Indices are sorted instead of the hits, because the comparison looks up canvasOf by the same
  // index.
  std::vector<std::size_t> order(hits.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const RaycastResult& l = hits[a];
    const RaycastResult& r = hits[b];
    // The first difference decides: an overlay hit with order 0 still comes before a camera canvas
    // hit with order 100.
    if (l.sortingLayer != r.sortingLayer) return l.sortingLayer > r.sortingLayer;
    if (l.sortingOrder != r.sortingOrder) return l.sortingOrder > r.sortingOrder;
    if (l.depth != r.depth) return l.depth < r.depth;
    if (canvasOf[a] != canvasOf[b])
      return canvasOf[a] > canvasOf[b];  // the later canvas lies on top
    return l.drawIndex > r.drawIndex;
  });
  std::vector<RaycastResult> sorted;
  sorted.reserve(hits.size());
  for (std::size_t i : order) sorted.push_back(hits[i]);
  return sorted;
}

// --- RectTransformUtility --------------------------------------------------------------------

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint,
                                                              const Camera* camera,
                                                              Vec3& worldPoint) {
  const float z = rect.position().z;
  if (camera) {
    worldPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, z});
  } else {
    // Screen y runs down and world y runs up: on a screen 768 high, y = 100 becomes 668.
    worldPoint = {screenPoint.x, Screen::Size().y - screenPoint.y, z};
  }
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint,
                                                              const Camera* camera,
                                                              Vec2& localPoint) {
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = rect.InverseTransformPoint(world).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         rect.rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
  if (camera) return camera->WorldToScreenPoint(worldPoint).xy();
  return {worldPoint.x, Screen::Size().y - worldPoint.y};
}

bool RectTransformUtility::ScreenPointToWorldPointAtObject(const Transform& object,
                                                           Vec2 screenPoint, Vec3& worldPoint) {
  const Canvas* canvas = object.gameObject().GetComponentInParent<Canvas>();
  // worldPoint is left untouched in this case, so callers must test the result before using it.
  if (!canvas) return false;
  const float z = object.position().z;
  if (const Camera* camera = canvas->eventCamera()) {
    worldPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, z});
  } else {
    worldPoint = {screenPoint.x, Screen::Size().y - screenPoint.y, z};
  }
  return true;
}

}  // namespace engine
