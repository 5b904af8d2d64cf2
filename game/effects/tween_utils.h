#pragma once

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Small motions shared by the activities.
class TweenUtils {
 public:
  static constexpr float FADE_SECONDS = 2.0f;

  /// Fades the image in over two seconds, from `from` to full opacity, keeping its colour; a
  /// missing image is left alone.
  static void TweenImageAlpha(engine::Image* image, float from = 0.5f);
};

}  // namespace game
