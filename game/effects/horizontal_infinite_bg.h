#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

/// Speeds of the scenery are world units per frame of a 60-frames-a-second screen; they are
/// applied in proportion to the frame's time, so the scenery keeps its pace when the game draws
/// fewer frames (a still screen, a slow machine) or more.
inline constexpr float SCENERY_FRAMES_PER_SECOND = 60;

/// An endless background: two copies of a picture side by side that move left together; when
/// the left copy has left the view it jumps behind the right one and the two swap roles.
class HorizontalInfiniteBg : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::GameObject> bg0, bg1;  // the copies, each with a sprite; bg0 is the left
  std::optional<engine::Vec3> yPosition;     // the height of both; none: the view's top
  bool alwaysMoving = false;
  float alwaysMovingSpeedNormal = 0;
  float alwaysMovingSpeedFast = 0;
  bool isFast = false;
  bool isRunning = false;
  std::function<void()> switchedBG;  // each time the copies swap

  void Start() override;
  void Update() override;

  void StartRunning() { isRunning = true; }
  void StopRunning() { isRunning = false; }
  /// Travels `distance` more, at `speed`.
  void MoveLeft(float distance, float speed);

  float distanceLeft() const { return _distance; }

 private:
  static float Width(const engine::GameObject& copy);
  /// The world x of the copy's left edge, from its position and its sprite's pivot.
  static float LeftEdge(const engine::GameObject& copy);
  static void PutLeftEdge(engine::GameObject& copy, float x, float y);

  float _distance = 0;
  float _speed = 0;
  engine::Vec3 _bottomLeftCorner, _topRightCorner;
};

}  // namespace game
