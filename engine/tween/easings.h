#pragma once

namespace engine {

/// An easing maps the linear progress t of a tween (0..1) to the progress it shows. Every one
/// is a tiny pure function, so easings compose and can be handed around as plain pointers.
/// Each starts at 0 for t = 0 and ends at 1 for t = 1; back and elastic overshoot in between.
using EaseFunction = float (*)(float);

namespace easing {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InCirc(float t);
float OutCirc(float t);
float InBack(float t);
float OutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float OutBounce(float t);
/// 3t² − 2t³: slow at both ends.
float SmoothStep(float t);

}  // namespace easing

/// The easings by name, for fields and arguments that choose one.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InElastic,
  OutElastic,
  OutBounce,
  SmoothStep,
};

/// The library's default ease: a quadratic ease-out.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The function of a named easing (linear for a value outside the enumeration).
EaseFunction EaseFunctionOf(Ease ease);

}  // namespace engine
