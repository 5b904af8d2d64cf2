#include "game/drawing/camera/camera_rules.h"

#include <algorithm>
#include <cmath>

namespace game::drawing {

float PinchSizeChange(float initialDistance, float distance) {
  return (initialDistance - distance) * kZoomFactor;
}

float ZoomedIn(float size, float speed, float seconds) {
  return size - kZoomFactor * speed * seconds;
}

float FollowFactor(float speed, float seconds) {
  return std::clamp(speed * seconds, 0.0f, 1.0f);
}

PanBounds BoundsFor(float initialSize, float wantedSize, float aspect) {
  const float d = std::fabs(initialSize - wantedSize);
  return {{-d * aspect, d * aspect}, {-d, d}};
}

namespace {
// The view moves opposite to the finger, so the picture follows it.
float Mirror(const DragAxis& axis) {
  return axis.first - (axis.current - axis.first) - axis.offset;
}
}  // namespace

float FollowDrag(float camera, DragAxis& axis, engine::Vec2 bounds, float factor) {
  const float moved = engine::Lerp(camera, Mirror(axis), factor);
  const float clamped = std::clamp(moved, bounds.x, bounds.y);
  if (clamped <= bounds.x || clamped >= bounds.y) {
    axis.first = axis.current;
    axis.offset = axis.current - clamped;
  }
  return clamped;
}

float DragRest(const DragAxis& axis, engine::Vec2 bounds) {
  return std::clamp(Mirror(axis), bounds.x, bounds.y);
}

float SnappedAtRest(float at, float heading) {
  return std::fabs(at - heading) < kRestingDistance ? heading : at;
}

engine::Vec3 ThrownOn(engine::Vec3 current, engine::Vec3 previous) {
  return {current.x + kReleaseFactor * (current.x - previous.x),
          current.y + kReleaseFactor * (current.y - previous.y), current.z};
}

}  // namespace game::drawing
