#pragma once

#include "engine/core/math.h"

namespace engine {

/// The rotation by `degrees` about `axis` (any length; counter-clockwise looking down the axis
/// at the origin). A zero axis gives no rotation.
Affine AxisAngleRotation(Vec3 axis, float degrees);

/// Euler angles in degrees, in the order Affine::Rotation applies them (z, then x, then y), of
/// the rotation part of `rotation`; Affine::Rotation of the result gives the same rotation.
/// Straight up or down (x at ±90°) the z angle is folded into y.
Vec3 EulerAnglesOf(const Affine& rotation);

}  // namespace engine
