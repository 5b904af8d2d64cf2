#include "tests/support/menu_walk.h"

#include "engine/render/camera.h"

namespace testing_support {

bool ScrollTileIntoView(SceneHarness& h, const engine::GameObject& tile) {
  constexpr int kMostSwipes = 6;
  for (int swipe = 0;; ++swipe) {
    const engine::Vec2 at = h.ScreenPointOf(tile);
    h.world().MakeCurrent();
    const engine::Vec2 screen = engine::Screen::Size();
    if (at.x > screen.x * 0.1f && at.x < screen.x * 0.9f) return true;
    if (swipe == kMostSwipes) return false;
    const float step = at.x > screen.x / 2 ? -screen.x * 0.4f : screen.x * 0.4f;
    h.Drag({screen.x / 2, at.y}, {screen.x / 2 + step, at.y}, 20);
    h.StepSeconds(2);  // the strip glides to a stop
  }
}

}  // namespace testing_support
