#include "tests/support/menu_walk.h"

#include <algorithm>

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
    // Towards the middle by as far as the tile is from it (at most a good part of the screen),
    // and the finger rests before it lifts: a fling would carry a tile near an edge past the
    // middle to the other edge, and back again on the next swipe.
    const float step = std::clamp(screen.x / 2 - at.x, -screen.x * 0.4f, screen.x * 0.4f);
    const engine::Vec2 from{screen.x / 2, at.y};
    h.PointerDown(from);
    for (int i = 1; i <= 20; ++i) h.PointerMove(from + engine::Vec2{step * i / 20.0f, 0});
    h.StepFrames(10);
    h.PointerUp(from + engine::Vec2{step, 0});
    h.StepSeconds(2);  // the strip glides to a stop
  }
}

}  // namespace testing_support
