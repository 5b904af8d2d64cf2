#include "game/effects/bubble_emitter_selection.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/effects/bubble_manager.h"

namespace game {

namespace {
constexpr int MIN_BUBBLES = 5;  // half-open: 5 to 9
constexpr int MAX_BUBBLES = 10;
}  // namespace

engine::Routine BubbleEmitterSelection::Emit(bool /*loop*/) {
  if (!MarkersExist() || !middle) co_return;
  const int n = world().random().Range(MIN_BUBBLES, MAX_BUBBLES);
  for (int i = 0; i < n; ++i) {
    BubbleManager* bubble = SpawnBubble();
    if (!bubble || !middle) co_return;
    const engine::Vec3 l = Local(*left), r = Local(*right), u = Local(*up), d = Local(*down);
    const float x = world().random().Range(l.x, r.x);
    const float y2 = world().random().Range(d.y, Local(*middle).y);
    bubble->AnimateBubbleLoop(World({x, u.y, l.z}), World({x, y2, l.z}));
    bool goOn = false;
    engine::Routine pause = WaitForNextBubble(goOn);
    co_await pause;
    if (!goOn) co_return;
  }
}

}  // namespace game
