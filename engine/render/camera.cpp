#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Vec2 Screen::Size() {
  if (World::HasCurrent())
    if (const Screen* s = World::Current().Get<Screen>())
      return {static_cast<float>(s->width), static_cast<float>(s->height)};
  return {1280, 768};
}

float Screen::PixelsPerDp() {
  const Vec2 size = Size();
  return std::max(0.0f, std::min(size.x, size.y)) / kShortSideDp;
}

Rect Screen::LayoutArea() {
  return LayoutArea(Size());
}

Rect Screen::LayoutArea(Vec2 size, float narrowestAspect) {
  float top = 0, bottom = 0;
  if (World::HasCurrent())
    if (const Screen* s = World::Current().Get<Screen>()) {
      top = std::max(0.0f, s->reservedTopDp) * PixelsPerDp();
      bottom = std::max(0.0f, s->reservedBottomDp) * PixelsPerDp();
    }
  Rect area{0, top, size.x, std::max(0.0f, size.y - top - bottom)};
  const float tallest = narrowestAspect > 0 ? area.width / narrowestAspect : area.height;
  if (area.height > tallest) {
    area.y += (area.height - tallest) / 2;
    area.height = tallest;
  }
  return area;
}

Vec2 Camera::TargetSize() const {
  if (targetTexture)
    return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
  return Screen::Size();
}

Rect Camera::ViewRect() const {
  if (viewRect.width > 0 && viewRect.height > 0) return viewRect;
  const Vec2 size = TargetSize();
  return {0, 0, size.x, size.y};
}

float Camera::HalfWidth() const {
  const Rect view = ViewRect();
  return view.height > 0 ? orthographicSize * view.width / view.height : orthographicSize;
}

Affine Camera::WorldToTarget() const {
  const Rect view = ViewRect();
  const float pixelsPerUnit = view.height / (2 * orthographicSize);
  const Vec3 eye = transform().position();
  const Vec2 centre = view.center();
  // x: (world - eye) * ppu + the view's centre; y flips because target rows run downwards.
  Affine a = Affine::Scale({pixelsPerUnit, -pixelsPerUnit, 1});
  a.t = {centre.x - eye.x * pixelsPerUnit, centre.y + eye.y * pixelsPerUnit, -eye.z};
  return a;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // The matrix is applied at z = 0 and the caller's z is put back afterwards, so only x and y are
  // converted.
  const Vec3 w = WorldToTarget().Inverse().Apply({screen.x, screen.y, 0});
  return {w.x, w.y, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 s = WorldToTarget().Apply(world);
  return {s.x, s.y, world.z};
}

Camera* Camera::main() {
  return main(World::Current());
}

Camera* Camera::main(const World& world) {
  if (GameObject* tagged = world.FindWithTag("MainCamera"))
    if (auto* c = tagged->GetComponent<Camera>()) return c;
  Camera* found = nullptr;
  world.ForEachObject([&](GameObject& o) {
    if (found || !o.activeInHierarchy()) return;
    if (auto* c = o.GetComponent<Camera>(); c && !c->targetTexture) found = c;
  });
  return found;
}

}  // namespace engine
