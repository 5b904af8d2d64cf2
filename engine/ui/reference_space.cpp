/*
 * Converts points between reference coordinates and screen pixels by scaling about two matching
 * centres, the reference's and the layout area's. The overloads without a screen size use the
 * current one.
 */
#include "engine/ui/reference_space.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// The scenes' canvases fit the whole reference inside the layout area, centred.
float Factor(const Rect& area) {
  return Canvas::ScaleFactorFor({area.width, area.height}, Canvas::kDefaultReferenceResolution,
                                ScreenMatchMode::Expand, Canvas::kDefaultMatch);
}

Vec2 Reference() {
  return Canvas::kDefaultReferenceResolution;
}

}  // namespace

Vec2 ReferenceSpace::ToScreen(Vec2 reference, Vec2 screen) {
  const Rect area = Screen::LayoutArea(screen);
  // With a factor of 2 and a 1280-wide reference, x = 740 lands 200 pixels right of the area's
  // centre.
  return area.center() + (reference - Reference() / 2) * Factor(area);
}

Vec2 ReferenceSpace::FromScreen(Vec2 screenPoint, Vec2 screen) {
  const Rect area = Screen::LayoutArea(screen);
  return Reference() / 2 + (screenPoint - area.center()) / Factor(area);
}

Vec2 ReferenceSpace::ToScreen(Vec2 reference) {
  return ToScreen(reference, Screen::Size());
}

Vec2 ReferenceSpace::FromScreen(Vec2 screenPoint) {
  return FromScreen(screenPoint, Screen::Size());
}

}  // namespace engine
