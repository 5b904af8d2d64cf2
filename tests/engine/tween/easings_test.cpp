/*
 * Checks the easing curves and the rotation helpers that tweens are built on, as plain functions
 * without a world. The easing tests look curves up through EaseFunctionOf or call them directly
 * and compare them at chosen times. The rotation tests compare matrices, through
 * ExpectSameRotation, except where a single turned vector tells more.
 */
#include "engine/tween/easings.h"

#include <gtest/gtest.h>

#include "engine/tween/rotation_math.h"

using namespace engine;

namespace {

constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                         Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                         Ease::OutSine,   Ease::InOutSine, Ease::InCirc,     Ease::OutCirc,
                         Ease::InBack,    Ease::OutBack,   Ease::InElastic,  Ease::OutElastic,
                         Ease::OutBounce, Ease::SmoothStep};

TEST(Easings, EveryEasingStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAll) {
    const EaseFunction f = EaseFunctionOf(ease);
    EXPECT_NEAR(f(0), 0, 1e-6) << static_cast<int>(ease);
    EXPECT_NEAR(f(1), 1, 1e-6) << static_cast<int>(ease);
  }
}

TEST(Easings, KnownValues) {
  struct Case {
    EaseFunction f;
    float t, expected;
  };
  // Values may leave the range 0 to 1: InBack dips to -0.0877 at the middle, and OutBack mirrors
  // it as 1 - InBack(1 - t) = 1.0877. SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const Case cases[] = {
      {easing::Linear, 0.3f, 0.3f},          {easing::InQuad, 0.5f, 0.25f},
      {easing::OutQuad, 0.5f, 0.75f},        {easing::InOutQuad, 0.25f, 0.125f},
      {easing::InOutQuad, 0.75f, 0.875f},    {easing::InCubic, 0.5f, 0.125f},
      {easing::OutCubic, 0.5f, 0.875f},      {easing::InOutCubic, 0.25f, 0.0625f},
      {easing::InSine, 0.5f, 0.29289322f},   {easing::OutSine, 0.5f, 0.70710678f},
      {easing::InOutSine, 0.5f, 0.5f},       {easing::InCirc, 0.5f, 0.13397460f},
      {easing::OutCirc, 0.5f, 0.86602540f},  {easing::InBack, 0.5f, -0.0876975f},
      {easing::OutBack, 0.5f, 1.0876975f},   {easing::InElastic, 0.5f, -0.015625f},
      {easing::OutElastic, 0.5f, 1.015625f}, {easing::OutBounce, 0.5f, 0.765625f},
      {easing::OutBounce, 0.9f, 0.988125f},  {easing::SmoothStep, 0.25f, 0.15625f},
      {easing::SmoothStep, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.f(c.t), c.expected, 1e-5) << "t = " << c.t << ", want " << c.expected;
}

TEST(Easings, DefaultIsQuadraticEaseOutAndUnknownNamesFallBackToLinear) {
  EXPECT_EQ(EaseFunctionOf(DEFAULT_EASE), easing::OutQuad);
  EXPECT_EQ(EaseFunctionOf(static_cast<Ease>(999)), easing::Linear);
}

// Only the upper-left 3 by 3 entries are compared, so a difference in translation would go
// unnoticed here.
void ExpectSameRotation(const Affine& a, const Affine& b, float tolerance = 1e-5f) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance) << "m[" << r << "][" << c << "]";
}

// The angles are turned into a matrix, read back and turned into a matrix again. Matrices are
// compared instead of angles because several triples describe one rotation: 359 and -1 degrees
// about z are the same turn.
TEST(RotationMath, EulerAnglesRebuildTheSameRotation) {
  const Vec3 angles[] = {{0, 0, 0},   {10, 20, 30},  {-45, 170, -120}, {89.5f, 10, 20},
                         {90, 30, 0}, {-90, -40, 0}, {0, -90, 0},      {30, 200, 359}};
  for (Vec3 e : angles) {
    SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
    ExpectSameRotation(Affine::Rotation(EulerAnglesOf(Affine::Rotation(e))), Affine::Rotation(e));
  }
}

TEST(RotationMath, AxisAngleAboutTheMainAxesMatchesEulerTurns) {
  // The axis has length 2 on purpose: its length must not change the turn.
  ExpectSameRotation(AxisAngleRotation({0, 0, 2}, 30), Affine::Rotation({0, 0, 30}));
  ExpectSameRotation(AxisAngleRotation({1, 0, 0}, -50), Affine::Rotation({-50, 0, 0}));
  ExpectSameRotation(AxisAngleRotation({0, 1, 0}, 75), Affine::Rotation({0, 75, 0}));
  // A third of a turn about the diagonal cycles the axes: x goes to y.
  const Vec3 x = AxisAngleRotation({1, 1, 1}, 120).ApplyVector({1, 0, 0});
  EXPECT_NEAR(x.x, 0, 1e-5);
  EXPECT_NEAR(x.y, 1, 1e-5);
  EXPECT_NEAR(x.z, 0, 1e-5);
  // A zero axis gives no direction to turn about, so the 40 degrees must have no effect.
  ExpectSameRotation(AxisAngleRotation({0, 0, 0}, 40), Affine{});
}

}  // namespace
