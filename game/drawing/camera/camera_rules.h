#pragma once

#include "engine/core/math.h"

// The arithmetic of the drawing screen's zoom, pan and magnifier, apart from the components that
// read input and move cameras, so each rule can be checked on plain numbers.
namespace game::drawing {

/// Size units per pixel of pinch, and per unit of zoom speed and second.
inline constexpr float kZoomFactor = 0.01f;
/// The wheel and the zoom buttons zoom at these speeds (12 and 5 size units a second).
inline constexpr float kWheelZoomSpeed = 1200;
inline constexpr float kButtonZoomSpeed = 500;
/// A tap on a zoom button changes the wanted size by this much at once (an eighth of the start
/// size, a step a child sees); holding the button zooms on smoothly at kButtonZoomSpeed.
inline constexpr float kZoomButtonStep = 0.5f;
/// A released drag is thrown on by this many times its last step.
inline constexpr float kReleaseFactor = 5;

/// How much the wanted size changes when a pinch goes from `initialDistance` to `distance`
/// pixels apart: spreading the fingers makes it smaller (zoom in).
float PinchSizeChange(float initialDistance, float distance);

/// The wanted size after zooming at `speed` for `seconds` (negative speed zooms out).
float ZoomedIn(float size, float speed, float seconds);

/// Linear-interpolation factor of a follow at `speed` over one frame, never past the target.
float FollowFactor(float speed, float seconds);

/// Where the camera may stand: it can move only as far as the zoom has shrunk its view, so at
/// the start size it cannot move at all. x ranges over [-|d|*aspect, |d|*aspect], y over
/// [-|d|, |d|], with d the start size minus the wanted size.
struct PanBounds {
  engine::Vec2 xClamp;  // (min, max)
  engine::Vec2 yClamp;
};
PanBounds BoundsFor(float initialSize, float wantedSize, float aspect);

/// One axis of a drag: where the finger first touched, where it is now, and the offset of the
/// first touch from the camera at that moment.
struct DragAxis {
  float first = 0;
  float current = 0;
  float offset = 0;
};

/// Moves the camera's coordinate `camera` one follow step along the drag (the view moves
/// opposite to the finger, so the picture follows it), clamped to [bounds.x, bounds.y]. When the
/// clamp holds it on a bound the drag is re-anchored there, so turning back moves the view at once.
float FollowDrag(float camera, DragAxis& axis, engine::Vec2 bounds, float factor);

/// Where the follow steps of FollowDrag come to rest while the drag stays as it is.
float DragRest(const DragAxis& axis, engine::Vec2 bounds);

/// A camera that follows (a drag, a zoom) is at rest this close to where it is heading, in world
/// units: a tenth of a pixel at the page's 100 pixels a unit.
inline constexpr float kRestingDistance = 0.001f;
/// `at`, or `heading` once `at` is that close to it: an easing ends exactly where it was heading,
/// so a camera at rest draws the very same frame again and asks for no more.
float SnappedAtRest(float at, float heading);

/// The point a released drag glides on to: the last step thrown on kReleaseFactor times.
engine::Vec3 ThrownOn(engine::Vec3 current, engine::Vec3 previous);

}  // namespace game::drawing
