#include "game/effects/bubbles_emitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/random.h"
#include "engine/tween/easings.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/bubble_emitter_selection.h"
#include "game/effects/bubble_manager.h"
#include "game/effects/bubble_prefab.h"
#include "tests/support/scene_harness.h"

using engine::GameObject;
using engine::Vec2;
using Kind = engine::NullAudioBackend::Kind;

namespace {

// An emitter over the 1280 x 768 screen with its four markers (and a middle one for the
// selection kind) and a sound player for the pops.
class BubblesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.world().random().Seed(7);
    engine::InstallTweens(h.world());
    audio = static_cast<engine::NullAudioBackend*>(
        &engine::InstallNullAudio(h.world(), PG_RESOURCE_DIR).backend());
    h.LoadScene("Bubbles", [&](engine::World& w) {
      GameObject& canvas = engine::CreateUIObject(w, "Canvas");
      canvas.AddComponent<engine::Canvas>();
      GameObject& sounds = w.CreateObject("SoundsPlayer");
      auto& player = sounds.AddComponent<game::SoundsPlayer>();
      player.oneShotAudioSource = &sounds.AddComponent<engine::AudioSource>();
      player.balloonPop = engine::AudioSystem::LoadClip("Sounds/balloon_pop");
      emitter = MakeEmitter<game::BubblesEmitter>(w, canvas, "Rising");
      emitter->soundsPlayer = &player;
      selection = MakeEmitter<game::BubbleEmitterSelection>(w, canvas, "Selection");
      selection->middle = Marker(w, *selection, "Middle", {0, 0});
    });
    h.StepFrames(1);
  }
  template <class T>
  T* MakeEmitter(engine::World& w, GameObject& canvas, const char* name) {
    GameObject& area = engine::CreateUIObject(w, name, &canvas.transform());
    auto& e = area.AddComponent<T>();
    e.bubbleTemplates = game::BubbleTemplates();
    e.left = Marker(w, e, "Left", {-600, 0});
    e.right = Marker(w, e, "Right", {600, 0});
    e.up = Marker(w, e, "Up", {0, 300});
    e.down = Marker(w, e, "Down", {0, -300});
    return &e;
  }
  static engine::Transform* Marker(engine::World& w, engine::Component& owner, const char* name,
                                   Vec2 at) {
    GameObject& m = engine::CreateUIObject(w, name, &owner.transform());
    engine::RectOf(m)->SetAnchoredPosition(at);
    return &m.transform();
  }
  int Alive(const game::BubblesEmitter& e) const {
    return static_cast<int>(e.transform().childCount()) - (&e == selection ? 5 : 4);
  }

  testing_support::SceneHarness h;
  engine::NullAudioBackend* audio = nullptr;
  game::BubblesEmitter* emitter = nullptr;
  game::BubbleEmitterSelection* selection = nullptr;
};

}  // namespace

TEST_F(BubblesTest, RisingStreamMakesABubbleEveryHalfSecondFromBottomToTop) {
  emitter->EmitBubbles(false);
  ASSERT_EQ(emitter->Bubbles().size(), 1u);  // the first at once
  // Measured from the emitter: the first bubble is on the left, at (left + down) x r with r
  // from 0.25 to 0.75, on the bottom edge.
  const engine::Vec3 start =
      emitter->transform().InverseTransformPoint(emitter->Bubbles()[0]->transform().position());
  EXPECT_NEAR(start.y, -300, 0.01f);
  EXPECT_GE(start.x, -600 * 0.75f - 0.01f);
  EXPECT_LE(start.x, -600 * 0.25f + 0.01f);
  h.StepSeconds(2);
  EXPECT_EQ(emitter->Bubbles().size(), 5u);

  // 20 to 29 bubbles in all, each removed once it has reached the top edge.
  std::vector<engine::Ref<GameObject>> seen;
  float highest = -1000;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    for (GameObject* b : emitter->Bubbles()) {
      highest = std::max(highest, b->transform().position().y);
      if (std::find(seen.begin(), seen.end(), engine::Ref<GameObject>(b)) == seen.end())
        seen.emplace_back(b);
    }
    h.StepFrames(1);
  }
  EXPECT_GE(seen.size(), 20u);
  EXPECT_LE(seen.size(), 29u);
  EXPECT_NEAR(highest, emitter->up->position().y, 2.0f);
  EXPECT_EQ(Alive(*emitter), 0);
}

TEST_F(BubblesTest, ClearRemovesTheListedBubblesAndStopsEveryStream) {
  emitter->Clear();  // before any emission: nothing
  EXPECT_FALSE(emitter->stopped());

  emitter->EmitBubbles(false);
  h.StepSeconds(1.1);  // three bubbles of the first stream
  emitter->EmitBubbles(false);
  h.StepSeconds(0.2);
  ASSERT_EQ(Alive(*emitter), 4);
  // The first stream goes on adding to the new list.
  h.StepSeconds(0.5);
  EXPECT_EQ(emitter->Bubbles().size(), 3u);
  emitter->Clear();  // during the half-second wait of both streams
  h.StepFrames(1);
  EXPECT_TRUE(emitter->stopped());
  EXPECT_EQ(Alive(*emitter), 3);  // the bubbles of the first emission are left to finish
  h.StepSeconds(3);
  EXPECT_EQ(Alive(*emitter), 3);  // no further bubble from either stream
  EXPECT_TRUE(emitter->Bubbles().empty());
}

TEST_F(BubblesTest, TappedBubblePopsOnceWithASound) {
  emitter->EmitBubbles(false);
  GameObject& bubble = *emitter->Bubbles()[0];
  h.Tap(bubble);
  auto* manager = bubble.GetComponent<game::BubbleManager>();
  EXPECT_TRUE(manager->clicked);
  EXPECT_FALSE(bubble.GetComponent<engine::Button>()->enabled());
  EXPECT_EQ(audio->Count(Kind::OneShot, "balloon_pop"), 1);
  emitter->OnBubbleClicked(*manager);  // a second tap does nothing
  EXPECT_EQ(audio->Count(Kind::OneShot, "balloon_pop"), 1);
  // The pop swells it, fades it out and removes it; its journey was cancelled.
  const engine::Ref<GameObject> popped(bubble);
  const float y = bubble.transform().position().y;
  h.StepSeconds(0.2);
  ASSERT_TRUE(popped);
  EXPECT_FLOAT_EQ(popped->transform().position().y, y);
  EXPECT_LT(popped->GetComponent<engine::Image>()->color.a, 1.0f);
  h.StepSeconds(0.3);
  EXPECT_FALSE(popped);
}

TEST_F(BubblesTest, SelectionBubblesDropInAndBobAboveTheMiddle) {
  selection->EmitBubbles(true);
  h.StepSeconds(5);
  const int made = Alive(*selection);
  EXPECT_GE(made, 5);
  EXPECT_LE(made, 9);
  // Each starts at the top edge, anywhere between left and right, and never sinks below down.
  float lowest = 1000;
  for (int i = 0; i < 600; ++i) {
    h.StepFrames(1);
    for (GameObject* b : selection->Bubbles())
      lowest = std::min(lowest, b->transform().position().y);
  }
  // The elastic ease overshoots its target by at most its own overshoot of the whole drop.
  float overshoot = 0;
  for (int i = 0; i <= 1000; ++i)
    overshoot = std::max(overshoot, engine::easing::OutElastic(i / 1000.0f) - 1);
  const float drop = selection->up->position().y - selection->down->position().y;
  EXPECT_GE(lowest, selection->down->position().y - overshoot * drop - 0.01f);
  EXPECT_LT(lowest, selection->middle->position().y);
}
