// Tweening cost: the per-frame step of 300 running tweens, as a busy menu or celebration has
// (moves, pulses, turns about an axis and value fades), and the same with every tween ending
// and starting a follow-up each few frames. Prints "bench: NAME = VALUE UNIT" lines for
// scripts/bench.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace {

constexpr int TWEENS = 300;
constexpr int FRAMES = 3000;
constexpr float FRAME = 1.0f / 60;

using engine::Ease;
using engine::Tween;

void StartMix(engine::GameObject& o, int i) {
  switch (i % 4) {
    case 0:
      Tween::Move(o, {1, 2, 0}, 1.0f).Ease(Ease::OutElastic).PingPong(engine::REPEAT_FOREVER);
      break;
    case 1:
      Tween::Scale(o, {0.9f, 0.9f, 1}, 1.0f).PingPong(engine::REPEAT_FOREVER);
      break;
    case 2:
      Tween::RotateAround(o, {1, 1, 1}, 50, 0.5f).PingPong(engine::REPEAT_FOREVER);
      break;
    default: {
      auto* t = &o.transform();
      Tween::Value(o, 0.5f, 1.0f, 2.0f, [t](float v) {
        t->localScale.z = v;
      }).Repeat(engine::REPEAT_FOREVER);
    }
  }
}

// Each ends after 0.1 s and starts its successor from the completion.
void StartChain(engine::GameObject& o) {
  Tween::MoveLocalX(o, o.transform().localPosition.x + 1, 0.1f).OnComplete([&o] { StartChain(o); });
}

struct Result {
  double median, worst;
};

/// Times the tween step of each frame, apart from the rest of the world's frame.
Result TimeFrames(const std::function<void(engine::GameObject&, int)>& start) {
  engine::World world;
  engine::TweenSystem& tweens = engine::InstallTweens(world);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < TWEENS; ++i) objects.push_back(&world.CreateObject("o" + std::to_string(i)));
  for (int i = 0; i < TWEENS; ++i) start(*objects[static_cast<std::size_t>(i)], i);
  world.Step(FRAME);
  std::vector<double> micros;
  micros.reserve(FRAMES);
  for (int f = 0; f < FRAMES; ++f) {
    // The clock moves as World::Step would move it; only the tween step is timed.
    engine::Clock& clock = world.mutableClock();
    ++clock.frameCount;
    clock.time += FRAME;
    const auto begin = std::chrono::steady_clock::now();
    tweens.Animate(world, FRAME);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
  }
  if (tweens.Count() != TWEENS)
    std::printf("bench: error = tweens running %d, expected %d\n", tweens.Count(), TWEENS);
  std::sort(micros.begin(), micros.end());
  return {micros[micros.size() / 2], micros[micros.size() * 99 / 100]};
}

}  // namespace

int main() {
  const Result mix = TimeFrames(StartMix);
  std::printf("bench: tweens_300_frame_median = %.2f us\n", mix.median);
  std::printf("bench: tweens_300_frame_p99 = %.2f us\n", mix.worst);
  const Result chain = TimeFrames([](engine::GameObject& o, int) { StartChain(o); });
  std::printf("bench: tweens_300_chained_frame_median = %.2f us\n", chain.median);
  std::printf("bench: tweens_300_chained_frame_p99 = %.2f us\n", chain.worst);
  return 0;
}
