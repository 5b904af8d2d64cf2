/*
 * Builds and combines the affine maps that place objects: Trs composes translation, rotation and
 * scale, the product chains maps from child to parent, and Inverse undoes one. In a * b, b acts on
 * a point first.
 */
#include "engine/core/math.h"

namespace engine {

Affine Affine::Rotation(Vec3 e) {
  const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  Affine rx, ry, rz;
  rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
  ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
  rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
  return ry * rx * rz;
}

Affine Affine::Trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  Affine a = (eulerDegrees == Vec3{}) ? Affine{} : Rotation(eulerDegrees);
  // Scaling column by column equals Rotation * Scale, so the scale acts before the turn, along the
  // object's own axes.
  for (int r = 0; r < 3; ++r) {
    a.m[r][0] *= scale.x;
    a.m[r][1] *= scale.y;
    a.m[r][2] *= scale.z;
  }
  a.t = position;
  return a;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  r.t = Apply(o.t);
  return r;
}

Affine Affine::Inverse() const {
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  Affine r;
  // A uniform scale of 0.001 gives a determinant of 1e-9 and is still inverted, while 0.00001
  // gives 1e-15 and takes the singular branch.
  if (std::fabs(det) < 1e-12f) {
    r.m[0][0] = r.m[1][1] = r.m[2][2] = 0;
    r.t = {};
    return r;
  }
  const float inv = 1.0f / det;
  r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
  r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
  r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
  r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
  r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
  r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
  r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
  r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
  r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
  // From p = M q + t follows q = inv(M) p - inv(M) t, so the linear part must be complete before
  // this line.
  r.t = -r.ApplyVector(t);
  return r;
}

}  // namespace engine
