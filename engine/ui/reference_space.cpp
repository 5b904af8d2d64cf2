#include "engine/ui/reference_space.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// A canvas with the default settings says how the reference size meets the screen.
float Factor(Vec2 screen) {
  return Canvas::ScaleFactorFor(screen, Canvas::kDefaultReferenceResolution,
                                Canvas::kDefaultMatchMode, Canvas::kDefaultMatch);
}

Vec2 Reference() {
  return Canvas::kDefaultReferenceResolution;
}

}  // namespace

Vec2 ReferenceSpace::ToScreen(Vec2 reference, Vec2 screen) {
  return screen / 2 + (reference - Reference() / 2) * Factor(screen);
}

Vec2 ReferenceSpace::FromScreen(Vec2 screenPoint, Vec2 screen) {
  return Reference() / 2 + (screenPoint - screen / 2) / Factor(screen);
}

Vec2 ReferenceSpace::ToScreen(Vec2 reference) {
  return ToScreen(reference, Screen::Size());
}

Vec2 ReferenceSpace::FromScreen(Vec2 screenPoint) {
  return FromScreen(screenPoint, Screen::Size());
}

}  // namespace engine
