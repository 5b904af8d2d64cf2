#pragma once
// The heavy synthetic scene the render benchmarks share, and their timing helpers.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"

namespace bench_render {

using namespace engine;

using ::bench::Report;

/// Peak resident memory of this process (VmHWM), in kB.
inline long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The value follows the six characters of "VmHWM:"; stol skips the blanks before the number and
  // stops at the unit after it. If the file cannot be opened or has no such line, the result is 0.
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

struct Stats {
  double median = 0, p95 = 0, worst = 0;
};

/// Times `frames` calls of `frame` after `warmup` untimed ones, in milliseconds.
inline Stats TimeFrames(const std::function<void()>& frame, int warmup, int frames) {
  for (int i = 0; i < warmup; ++i) frame();
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  // Needs at least one timed call. The indices round down without interpolation: 30 samples give
  // index 15 for the median and 28 for p95, 1200 give 600 and 1140.
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

// Keeps its burst going: a new one whenever the last has ended.
class Rebursting : public Component {
 public:
  void Update() override {
    // Checked on each update, so this also starts a burst that is not playing yet; an object
    // without a ParticleBurst is left alone.
    if (auto* b = gameObject().GetComponent<ParticleBurst>(); b && !b->isPlaying()) b->Play();
  }
};

// Circles around where it started, leaving its trail.
class Circling : public Component {
 public:
  float phase = 0;
  void Start() override { _centre = transform().localPosition; }
  void Update() override {
    const float t = static_cast<float>(world().clock().time) * 3 + phase;
    transform().localPosition = _centre + Vec3{std::cos(t), std::sin(t), 0} * 1.2f;
  }

 private:
  Vec3 _centre;
};

/// 300 tinted, turned sprites moving on tweens, 40 text labels, 3 particle bursts, 2 trails and
/// a 2000-point line, under one camera.
inline void BuildHeavyScene(World& world, TexturePtr cameraTarget = nullptr) {
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().localPosition = {0, 0, -10};
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.targetTexture = std::move(cameraTarget);

  auto disc = Texture::Create("disc", 64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // 31.5 is the middle of texels 0 to 63, which keeps the disc symmetric.
      const float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
      std::uint8_t* p = &disc->pixels[(static_cast<std::size_t>(y) * 64 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // A one-texel soft edge: opaque up to d = 31, alpha 127 at 31.5, clear from 32. Clamping
      // comes before the cast because a negative float does not fit a uint8_t.
      p[3] = static_cast<std::uint8_t>(std::clamp(32.0f - d, 0.0f, 1.0f) * 255);
    }
  const SpritePtr sprite = Sprite::FromTexture(disc);
  for (int i = 0; i < 300; ++i) {
    GameObject& o = world.CreateObject("sprite");
    // Twenty columns by fifteen rows: i = 299 gives column 19, row 14, placed at (5.4, 3.5).
    const float fx = static_cast<float>(i % 20), fy = static_cast<float>(i / 20);
    o.transform().localPosition = {-6 + fx * 0.6f, -3.5f + fy * 0.5f, 0};
    o.transform().localEulerAngles = {0, 0, static_cast<float>(i * 7)};
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.color = {0.3f + 0.7f * fx / 20, 0.4f, 0.3f + 0.7f * fy / 15, 0.9f};
    // Neighbours in a row get different orders, 0 to 4, so drawing order differs from creation
    // order.
    r.sortingOrder = i % 5;
    // Durations run from 1.00 to 1.49 s, so the sprites drift out of step with each other.
    Tween::MoveLocal(o, o.transform().localPosition + Vec3{0.5f, 0.3f, 0},
                     1.0f + 0.01f * static_cast<float>(i % 50))
        .PingPong(REPEAT_FOREVER);
    // The end angle is one whole turn past the start, so each repeat begins at the angle where the
    // last one ended.
    Tween::Rotate(o, {0, 0, static_cast<float>(i * 7 + 360)}, 2.0f).Repeat(REPEAT_FOREVER);
  }
  for (int i = 0; i < 40; ++i) {
    GameObject& o = world.CreateObject("label");
    o.transform().localPosition = {-5.5f + static_cast<float>(i % 8) * 1.6f,
                                   3.4f - static_cast<float>(i / 8) * 0.4f, 0};
    auto& text = o.AddComponent<TextRenderer>();
    text.text = "Level " + std::to_string(i + 1);
    text.fontSize = 0.28f;
    text.boxSize = {1.5f, 0.4f};
    text.sortingOrder = 10;
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& o = world.CreateObject("burst");
    o.transform().localPosition = {-3.0f + 3.0f * static_cast<float>(i), 0, 0};
    auto& burst = o.AddComponent<ParticleBurst>();
    burst.count = 30;
    burst.sprite = sprite;
    burst.sortingOrder = 20;
    o.AddComponent<Rebursting>();
  }
  for (int i = 0; i < 2; ++i) {
    GameObject& o = world.CreateObject("trail");
    o.transform().localPosition = {-2.0f + 4.0f * static_cast<float>(i), 1, 0};
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.8f;
    trail.startWidth = 0.2f;
    trail.numCapVertices = 4;
    trail.colorGradient = Gradient::Between(Color::Rgb(0xFF8800), Color::Rgb(0xFFEE00, 0));
    // The position is set before this component is added, since Start takes it as the centre.
    // Phases 0 and 3 put the two trails almost opposite each other on their circles.
    o.AddComponent<Circling>().phase = static_cast<float>(i) * 3;
  }
  auto& line = world.CreateObject("line").AddComponent<LineRenderer>();
  std::vector<Vec3> points;
  for (int i = 0; i < 2000; ++i) {
    // Dividing by 1999, not 2000, puts the last point exactly at the right end, so x runs from
    // -6.2 to 6.2.
    const float x = -6.2f + 12.4f * static_cast<float>(i) / 1999;
    points.push_back({x, -3.2f + 0.3f * std::sin(x * 9), 0});
  }
  line.SetPositions(std::move(points));
  line.startWidth = 0.06f;
  line.endWidth = 0.02f;
  line.numCapVertices = 4;
  line.colorGradient = Gradient::Between(Color::Rgb(0x2196F3), Color::Rgb(0xE91E63));
  line.sortingOrder = 30;
}

}  // namespace bench_render
