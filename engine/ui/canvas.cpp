#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Turns y up into y down as screenHeight - y: on a screen 768 high, y 700 becomes 68.
Affine ScreenFlip(float screenHeight) {
  Affine a = Affine::Scale({1, -1, 1});
  a.t = {0, screenHeight, 0};
  return a;
}

}  // namespace

RectTransform* Canvas::rectTransform() const {
  return RectOf(gameObject());
}

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

// Keeps climbing after a match, so the last canvas found, the topmost one, wins.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

RenderMode Canvas::EffectiveRenderMode() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
    return RenderMode::ScreenSpaceOverlay;
  return root->renderMode;
}

// The search starts at this object, so a nested canvas without overrideSorting takes the order of
// the nearest ancestor that sorts itself.
int Canvas::EffectiveSortingOrder() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->sortsItself()) return c->sortingOrder;
  return sortingOrder;
}

// A factor of 1 means one canvas unit per pixel. World-space canvases get it too, since their size
// does not follow the screen.
float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (!root->scaleWithScreenSize || root->referenceResolution.x <= 0 ||
      root->referenceResolution.y <= 0)
    return 1;
  if (EffectiveRenderMode() == RenderMode::WorldSpace) return 1;
  const Rect covered = root->CoveredPixels();
  return ScaleFactorFor({covered.width, covered.height}, root->referenceResolution,
                        root->screenMatchMode, root->matchWidthOrHeight);
}

// With a 2560x768 screen and a 1280x768 reference the ratios are 2 and 1: Expand gives 1, a match
// of 0.5 gives 2^0.5, about 1.41, and a match of 1 gives 1. The check for sizes of zero or less
// guards both the divisions and the logarithms.
float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, ScreenMatchMode mode, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  const float widthRatio = screen.x / reference.x;
  const float heightRatio = screen.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blended in log space, so halving the width and doubling the height cancel out.
  return std::exp2(Lerp(std::log2(widthRatio), std::log2(heightRatio), Clamp01(match)));
}

Rect Canvas::CoveredPixels() const {
  const Camera* cam =
      EffectiveRenderMode() == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  const Vec2 target = cam ? cam->TargetSize() : Screen::Size();
  // A camera drawing into a texture of its own has no screen strips to keep clear.
  if (!fitLayoutArea || (cam && cam->targetTexture)) return {0, 0, target.x, target.y};
  return Screen::LayoutArea(target, narrowestAspect);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (EffectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.Get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.Get() : Camera::main();
  }
  return nullptr;
}

Affine Canvas::WorldToScreen() const {
  if (EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return ScreenFlip(Screen::Size().y);
  if (const Camera* cam = eventCamera()) return cam->WorldToTarget();
  // Reached when a world-space canvas finds no camera; world units then count as pixels.
  return ScreenFlip(Screen::Size().y);
}

// The point is mapped back at depth 0 and only its x and y are kept; worldZ is put in unchanged.
Vec3 Canvas::ScreenToWorldPoint(Vec2 screen, float worldZ) const {
  const Vec3 p = WorldToScreen().Inverse().Apply({screen.x, screen.y, 0});
  return {p.x, p.y, worldZ};
}

void Canvas::RefreshRootGeometry() {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  const RenderMode mode = EffectiveRenderMode();
  if (!rt || mode == RenderMode::WorldSpace) return;
  const Camera* cam = mode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  const Vec2 target = cam ? cam->TargetSize() : Screen::Size();
  const Rect covered = CoveredPixels();
  // An empty screen or target keeps the last geometry. Going on would divide by a zero target
  // height or collapse the rect.
  if (covered.width <= 0 || covered.height <= 0 || target.y <= 0) return;
  const float factor = scaleFactor();
  // With both anchors in one point the size delta is the whole size, independent of any parent
  // rect.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // Covering 1920x1152 pixels at a factor of 1.5 gives a rect of 1280x768 units; the scale set
  // below enlarges it back to the covered pixels.
  rt->SetSizeDelta(Vec2{covered.width, covered.height} / factor);

  // The covered area's centre, from the target's centre, in pixels with y up.
  const Vec2 shift{covered.center().x - target.x / 2, target.y / 2 - covered.center().y};
  // Without a camera a world unit is a pixel, with y up. On a target 768 high, an area from y 68
  // to 768 has its centre at 418, so shift.y is 384 - 418 = -34 and the world y is 350.
  Vec3 worldPosition{target.x / 2 + shift.x, target.y / 2 + shift.y, 0};
  float scale = factor;
  Vec3 euler;
  if (cam) {
    // The orthographic size is half the view's height, so a size of 3.84 on a target 768 high
    // makes a pixel 0.01 world units.
    const float unitsPerPixel = 2 * cam->orthographicSize / target.y;
    worldPosition = cam->transform().position() +
                    Vec3{shift.x * unitsPerPixel, shift.y * unitsPerPixel, planeDistance};
    scale = unitsPerPixel * factor;
    euler = cam->transform().localEulerAngles;
  }
  // Position and scale were worked out in world terms, so the parent's transform is taken out of
  // them. An axis the parent scales to zero keeps the undivided scale, which avoids a division by
  // zero.
  if (const Transform* parent = rt->parent()) {
    const Vec3 parentScale = parent->lossyScale();
    rt->localPosition = parent->WorldToLocal().Apply(worldPosition);
    rt->localScale = {parentScale.x != 0 ? scale / parentScale.x : scale,
                      parentScale.y != 0 ? scale / parentScale.y : scale,
                      parentScale.z != 0 ? scale / parentScale.z : scale};
  } else {
    rt->localPosition = worldPosition;
    rt->localScale = {scale, scale, scale};
  }
  rt->localEulerAngles = euler;
}

void Canvas::RefreshAll(World& world) {
  // Looping over a copy keeps the iteration valid if a canvas enters or leaves the registry
  // meanwhile.
  const std::vector<Canvas*> canvases = world.RunState<CanvasRegistry>().live;
  for (Canvas* c : canvases)
    if (c->sortsItself()) c->RefreshRootGeometry();
}

void Canvas::ForceUpdateCanvases(World& world) {
  // Root sizes come first because the layouts below are computed from them.
  RefreshAll(world);
  LayoutSystem::RebuildDirty(world);
}

void Canvas::ForceUpdateCanvases() {
  ForceUpdateCanvases(World::Current());
}

DrawOrder Canvas::Order() const {
  DrawOrder order;
  order.layer = EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? kOverlayLayer : 0;
  order.order = EffectiveSortingOrder();
  // A nested layer takes the depth of its root, not its own.
  order.depth = rootCanvas()->transform().position().z;
  return order;
}

bool Canvas::DrawsWith(const Camera& camera) const {
  switch (EffectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
      return true;  // the render system draws overlays once, over the finished screen
    case RenderMode::ScreenSpaceCamera:
      return rootCanvas()->worldCamera.Get() == &camera;
    case RenderMode::WorldSpace:
      return true;
  }
  return false;
}

void Canvas::Draw(DrawContext& context) const {
  // A nested canvas that does not sort itself is drawn by the walk of the canvas above it; drawing
  // it here as well would show it twice.
  if (!sortsItself() || !rectTransform() || !DrawsWith(context.camera)) return;
  const Affine worldToTarget = EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay
                                   ? WorldToScreen()
                                   : context.worldToTarget;
  DrawList& list = context.list;
  Visitor visitor;
  visitor.enterMask = [&](const RectTransform& mask) {
    Vec3 corners[4];
    mask.GetWorldCorners(corners);
    // The clip is the axis-aligned box around the four mapped corners, so a rotated mask clips to
    // its bounding box. Taking minima and maxima also copes with the flip of y.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec3& c : corners) {
      const Vec3 p = worldToTarget.Apply(c);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    list.PushClip({x0, y0, x1 - x0, y1 - y0});
  };
  visitor.graphic = [&](const Graphic& g) {
    g.Populate(list, worldToTarget * g.transform().LocalToWorld());
  };
  visitor.exitMask = [&] { list.PopClip(); };
  Walk(visitor);
}

void Canvas::Walk(const Visitor& visitor) const {
  WalkObject(gameObject(), visitor, true);
}

// isScope is true only for the object the walk starts at, whose own canvas must not end it. An
// object's graphics are visited before its children, so children draw on top.
void Canvas::WalkObject(const GameObject& object, const Visitor& visitor, bool isScope) const {
  if (object.IsDestroyed() || !object.activeInHierarchy()) return;
  if (!isScope)
    if (const Canvas* nested = object.GetComponent<Canvas>();
        nested && (!nested->enabled() || nested->overrideSorting))
      return;  // a layer of its own, or switched off
  const RectMask2D* mask = object.GetComponent<RectMask2D>();
  // maskRect decides both enterMask and exitMask, which keeps clip pushes and pops balanced. The
  // mask also encloses graphics on its own object.
  const RectTransform* maskRect = mask && mask->enabled() ? RectOf(object) : nullptr;
  if (maskRect && visitor.enterMask) visitor.enterMask(*maskRect);
  for (const auto& c : object.components())
    if (const auto* g = dynamic_cast<const Graphic*>(c.get());
        g && g->IsActiveAndEnabled() && visitor.graphic)
      visitor.graphic(*g);
  for (const auto& child : object.children()) WalkObject(*child, visitor, false);
  if (maskRect && visitor.exitMask) visitor.exitMask();
}

void Canvas::OnEnable() {
  // The registry holds a raw pointer, so OnDisable has to remove it before the canvas goes away.
  world().RunState<CanvasRegistry>().live.push_back(this);
  RefreshRootGeometry();
}

void Canvas::OnDisable() {
  std::erase(world().RunState<CanvasRegistry>().live, this);
}

}  // namespace engine
