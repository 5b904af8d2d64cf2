#pragma once

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// Small motions shared by the activities.
class TweenUtils {
 public:
  static constexpr float FADE_SECONDS = 2.0f;
  static constexpr float SHAKE_DISTANCE = 0.2f;  // world units, right and up
  static constexpr float SHAKE_SECONDS = 0.2f;   // each way

  /// Fades the image in over two seconds, from `from` to full opacity, keeping its colour; a
  /// missing image is left alone.
  static void TweenImageAlpha(engine::Image* image, float from = 0.5f);
  /// The shake of a wrong answer: a jolt up and to the right and back, ending where it began.
  /// A shake (or any motion) still running is left to finish, so quick taps cannot walk the
  /// object away from its place.
  static void ShakeWrongAnswer(engine::GameObject& object, float distance = SHAKE_DISTANCE);
};

}  // namespace game
