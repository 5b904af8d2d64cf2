#include "engine/tween/rotation_math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine AxisAngleRotation(Vec3 axis, float degrees) {
  Affine r;
  const float length = axis.Length();
  if (length <= 0) return r;
  const Vec3 k = axis / length;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad), v = 1 - c;
  // Rodrigues: c·I + (1 − c)·k·kᵀ + s·[k]×
  r.m[0][0] = c + v * k.x * k.x;
  r.m[0][1] = v * k.x * k.y - s * k.z;
  r.m[0][2] = v * k.x * k.z + s * k.y;
  r.m[1][0] = v * k.y * k.x + s * k.z;
  r.m[1][1] = c + v * k.y * k.y;
  r.m[1][2] = v * k.y * k.z - s * k.x;
  r.m[2][0] = v * k.z * k.x - s * k.y;
  r.m[2][1] = v * k.z * k.y + s * k.x;
  r.m[2][2] = c + v * k.z * k.z;
  return r;
}

Vec3 EulerAnglesOf(const Affine& r) {
  // Affine::Rotation builds Ry·Rx·Rz, whose third column is (sy·cx, −sx, cy·cx) and whose second
  // row is (cx·sz, cx·cz, −sx).
  constexpr float kRadToDeg = 180.0f / kPi;
  const float sx = std::clamp(-r.m[1][2], -1.0f, 1.0f);
  const float x = std::asin(sx);
  if (std::fabs(sx) < 0.99999f) {
    const float y = std::atan2(r.m[0][2], r.m[2][2]);
    const float z = std::atan2(r.m[1][0], r.m[1][1]);
    return {x * kRadToDeg, y * kRadToDeg, z * kRadToDeg};
  }
  // Gimbal lock: only y ± z is known; take z = 0, where the first column is (cy, 0, −sy).
  const float y = std::atan2(-r.m[2][0], r.m[0][0]);
  return {x * kRadToDeg, y * kRadToDeg, 0};
}

}  // namespace engine
