/*
 * Turns a tween's linear progress into eased progress and looks up the function for an Ease value.
 * The curves keep no state; OutCubic and OutBack are their In partners mirrored through 1 - f(1 -
 * t). EaseFunctionOf indexes a table by enumerator, so a new easing needs its function, enumerator
 * and table entry in matching positions.
 */
#include "engine/tween/easings.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace easing {

namespace {
constexpr float kBack = 1.70158f;              // the classic overshoot of about 10 %
constexpr float kElasticPeriod = 2 * kPi / 3;  // three wobbles over the whole tween
}  // namespace

float Linear(float t) {
  return t;
}
float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return t * (2 - t);
}
float InOutQuad(float t) {
  return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return 1 - InCubic(1 - t);
}
float InOutCubic(float t) {
  return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}
float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
  return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
  return (1 - std::cos(t * kPi)) / 2;
}
float InCirc(float t) {
  // fmax keeps the root off negative numbers, which would give NaN for t above 1.
  return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
}
float OutCirc(float t) {
  return std::sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
}
// Below zero until t = kBack / (kBack + 1), about 0.63; the lowest point is about -0.1, near t =
// 0.42.
float InBack(float t) {
  return t * t * ((kBack + 1) * t - kBack);
}
float OutBack(float t) {
  return 1 - InBack(1 - t);
}

float InElastic(float t) {
  // The formula alone gives about -0.0005 at t = 0, so both ends are set exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}

float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
}

float OutBounce(float t) {
  // Four arcs of falling parabolas, each a quarter of the height of the one before.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    // Centres the arc on its low point: t = 0.5 becomes about -0.045 and yields about 0.766.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace easing

namespace {
// In the order of the enumeration.
constexpr EaseFunction kEasings[] = {
    easing::Linear,    easing::InQuad,     easing::OutQuad,    easing::InOutQuad,
    easing::InCubic,   easing::OutCubic,   easing::InOutCubic, easing::InSine,
    easing::OutSine,   easing::InOutSine,  easing::InCirc,     easing::OutCirc,
    easing::InBack,    easing::OutBack,    easing::InElastic,  easing::OutElastic,
    easing::OutBounce, easing::SmoothStep,
};
// Checks the number of entries, not their order.
static_assert(sizeof(kEasings) / sizeof(kEasings[0]) == static_cast<int>(Ease::SmoothStep) + 1);
}  // namespace

EaseFunction EaseFunctionOf(Ease ease) {
  // A negative value becomes a large unsigned one, so one comparison covers both ends of the
  // range.
  const auto index = static_cast<unsigned>(ease);
  return index < sizeof(kEasings) / sizeof(kEasings[0]) ? kEasings[index] : easing::Linear;
}

}  // namespace engine
