/*
 * Evaluates a gradient by interpolating colour and alpha separately, each over its own list of
 * keys.
 */
#include "engine/render/gradient.h"

namespace engine {
namespace {

// Piecewise-linear lookup over keys sorted by time; the ends hold their value.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Get get) {
  // Needs at least one key, which Evaluate checks before each call.
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way to the second
    // key.
    const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
    return Lerp(get(keys[i - 1]), get(keys[i]), f);
  }
  return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float t) const {
  if (colorKeys.empty()) return Color::White();
  t = Clamp01(t);
  Color c = Sample<GradientColorKey, Color>(colorKeys, t,
                                            [](const GradientColorKey& k) { return k.color; });
  if (!alphaKeys.empty())
    c.a = Sample<GradientAlphaKey, float>(alphaKeys, t,
                                          [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
