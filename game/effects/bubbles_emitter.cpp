#include "game/effects/bubbles_emitter.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/bubble_manager.h"

namespace game {

namespace {
constexpr int MIN_BUBBLES = 20;  // half-open: 20 to 29
constexpr int MAX_BUBBLES = 30;
constexpr float MIN_SPREAD = 0.25f;
constexpr float MAX_SPREAD = 0.75f;
}  // namespace

void BubblesEmitter::EmitBubbles(bool loop) {
  _bubbles.emplace();
  _stopped = false;
  StartCoroutine(Emit(loop));
}

engine::Routine BubblesEmitter::Emit(bool loop) {
  if (!MarkersExist()) co_return;
  const int n = world().random().Range(MIN_BUBBLES, MAX_BUBBLES);
  for (int i = 0; i < n; ++i) {
    BubbleManager* bubble = SpawnBubble();
    if (!bubble) co_return;
    const engine::Vec3 l = Local(*left), r = Local(*right), u = Local(*up), d = Local(*down);
    const float sideX = i % 2 == 1 ? r.x : l.x;
    const float x = (sideX + d.x) * world().random().Range(MIN_SPREAD, MAX_SPREAD);
    if (loop) {
      const float y2 = world().random().Range(d.y, u.y);
      bubble->AnimateBubbleLoop(World({x, u.y, l.z}), World({x, y2, l.z}));
    } else {
      bubble->AnimateBubble(World({x, d.y, l.z}), World({x, u.y, l.z}), engine::Ease::Linear);
    }
    bool goOn = false;
    engine::Routine pause = WaitForNextBubble(goOn);
    co_await pause;
    if (!goOn) co_return;
  }
}

engine::Routine BubblesEmitter::WaitForNextBubble(bool& goOn) {
  goOn = false;
  if (_stopped) co_return;
  auto interval = engine::Wait(EMIT_INTERVAL);
  co_await interval;
  // The markers may have gone with their scene while the stream waited.
  goOn = !_stopped && MarkersExist();
}

bool BubblesEmitter::MarkersExist() const {
  return left && right && up && down;
}

engine::Vec3 BubblesEmitter::Local(const engine::Transform& marker) const {
  return transform().InverseTransformPoint(marker.position());
}

engine::Vec3 BubblesEmitter::World(engine::Vec3 local) const {
  return transform().TransformPoint(local);
}

BubbleManager* BubblesEmitter::SpawnBubble() {
  if (bubbleTemplates.empty() || !_bubbles) return nullptr;
  const int pick = world().random().Range(0, static_cast<int>(bubbleTemplates.size()));
  engine::GameObject& copy =
      world().Instantiate(bubbleTemplates[static_cast<std::size_t>(pick)], &transform());
  _bubbles->emplace_back(copy);
  auto* bubble = copy.GetComponent<BubbleManager>();
  if (!bubble) return nullptr;
  if (auto* button = copy.GetComponent<engine::Button>()) {
    engine::Ref<BubblesEmitter> self(this);
    engine::Ref<BubbleManager> tapped(bubble);
    button->onClick.AddListener([self, tapped] {
      if (self && tapped) self->OnBubbleClicked(*tapped);
    });
  }
  return bubble;
}

void BubblesEmitter::OnBubbleClicked(BubbleManager& bubbleManager) {
  if (bubbleManager.clicked) return;
  bubbleManager.clicked = true;
  if (SoundsPlayer* sounds = soundsPlayer.Get()) sounds->PlayBalloonPopSound();
  bubbleManager.OnBubbleClicked();
}

void BubblesEmitter::Clear() {
  if (!_bubbles) return;
  for (const auto& bubble : *_bubbles)
    if (engine::GameObject* object = bubble.Get()) world().Destroy(*object);
  _bubbles->clear();
  _stopped = true;
}

std::vector<engine::GameObject*> BubblesEmitter::Bubbles() const {
  std::vector<engine::GameObject*> out;
  if (_bubbles)
    for (const auto& bubble : *_bubbles)
      if (engine::GameObject* object = bubble.Get()) out.push_back(object);
  return out;
}

}  // namespace game
