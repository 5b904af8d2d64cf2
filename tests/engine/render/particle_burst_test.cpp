#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

class ParticleBurstTest : public RenderFixture {
 protected:
  engine::ParticleBurst& _burst =
      world().CreateObject("burst").AddComponent<engine::ParticleBurst>();
};

TEST_F(ParticleBurstTest, PlaysThenEndsByItselfWithinItsLongestLife) {
  AddCamera("camera");
  _burst.count = 30;
  _burst.lifetime = 1.0f;
  EXPECT_FALSE(_burst.isPlaying());
  _burst.Play();
  EXPECT_TRUE(_burst.isPlaying());
  EXPECT_EQ(_burst.aliveCount(), 30);
  _harness.StepFrames(1);
  // All particles go out as one batch of quads.
  ASSERT_EQ(_recorder->screenView()->list.size(), 1u);
  EXPECT_EQ(_recorder->screenView()->list.commands()[0].vertices.size(), 30u * 6);

  _harness.StepSeconds(0.7);  // nobody lives less than 75 % of the lifetime
  EXPECT_EQ(_burst.aliveCount(), 30);
  EXPECT_TRUE(_harness.RunUntil([&] { return !_burst.isPlaying(); }, 0.6));
  EXPECT_LE(_harness.time(), 1.25 + 2 * testing_support::SceneHarness::kFrame);
  _harness.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "");
}

TEST_F(ParticleBurstTest, StopEndsAtOnceAndPlayAgainRestarts) {
  _burst.Play();
  _harness.StepFrames(3);
  _burst.Stop();
  EXPECT_FALSE(_burst.isPlaying());
  _burst.Play();
  EXPECT_EQ(_burst.aliveCount(), _burst.count);
}

TEST_F(ParticleBurstTest, LeavesTheGameRandomNumbersAlone) {
  engine::Random& random = _harness.world().random();
  random.Seed(7);
  const int expected = random.Range(0, 1000000);
  random.Seed(7);
  _burst.Play();
  _harness.StepFrames(5);
  EXPECT_EQ(random.Range(0, 1000000), expected);
}

TEST_F(ParticleBurstTest, ParticlesFlyOutAndFall) {
  _burst.gravity = 50;  // strong enough to pull every particle down within the second
  _burst.Play();
  _harness.StepSeconds(0.5);
  ASSERT_TRUE(_burst.isPlaying());
  AddCamera("camera");
  _harness.StepFrames(1);
  const auto& vertices = _recorder->screenView()->list.commands()[0].vertices;
  for (const auto& v : vertices)
    EXPECT_GT(v.position.y, 384) << "every particle is below the emitter";
}

// The steepest tilt of any particle drawn this frame, in degrees from upright.
float SteepestTilt(const std::vector<engine::DrawVertex>& vertices) {
  float steepest = 0;
  for (std::size_t i = 0; i + 1 < vertices.size(); i += 6) {
    // A quad's first two vertices run along its top edge.
    const engine::Vec2 top = vertices[i + 1].position - vertices[i].position;
    steepest = std::max(steepest, std::abs(std::atan2(top.y, top.x)) / engine::kDegToRad);
  }
  return steepest;
}

TEST_F(ParticleBurstTest, SpinStaysWithinItsRange) {
  AddCamera("camera");
  struct Case {
    float maxStartAngle, maxSpin;
    float lowestSteepest, highestSteepest;  // bounds on the steepest tilt after half a second
  };
  // 40 particles: with free angles some surely lean far; with tight ones none may. A spin of
  // 10 degrees a second adds at most 5 degrees by the time of the look.
  const Case cases[] = {
      {180, 360, 60, 180}, {15, 0, 0, 15.01f}, {0, 0, 0, 0.01f}, {10, 10, 0, 15.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.maxStartAngle << " spin " << c.maxSpin);
    _burst.count = 40;
    _burst.lifetime = 2;
    _burst.maxStartAngle = c.maxStartAngle;
    _burst.maxSpin = c.maxSpin;
    _burst.Play();
    _harness.StepSeconds(0.5);
    const float steepest = SteepestTilt(_recorder->screenView()->list.commands()[0].vertices);
    EXPECT_GE(steepest, c.lowestSteepest);
    EXPECT_LE(steepest, c.highestSteepest);
  }
}

}  // namespace
}  // namespace render_test
