#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

class World;

/// A scene change behind a colour fade: the screen fades to the colour, the scene loads once it
/// is fully covered, and the colour fades away over the new scene.
class SceneFade {
 public:
  /// `speed` is the share of full cover gained (then lost) per second of game time: 3 takes a
  /// third of a second each way. A speed of 0 or less changes the scene without a fade. A fade
  /// already under way keeps going and this call is ignored, so a double tap loads once.
  static void Start(World& world, std::string sceneName, Color color, float speed);
  static bool IsFading(const World& world);
};

/// The cover drawn by SceneFade over every camera; it lives on a kept object and removes
/// itself when the fade is over.
class SceneFadeCover : public Drawable {
 public:
  std::string sceneName;
  Color color = Color::Black();
  float speed = 1;

  float cover() const { return _cover; }
  bool sceneLoaded() const { return _loaded; }

  DrawOrder Order() const override { return {DrawOrder::kScreenOverlay + 1000, 0, 0}; }
  void Draw(DrawContext& context) const override;
  void Update() override;

 private:
  float _cover = 0;  // 0 clear .. 1 fully covered
  bool _loaded = false;
};

}  // namespace engine
