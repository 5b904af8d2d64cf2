#include "engine/render/particle_burst.h"

#include "engine/core/random.h"
#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

class ParticleBurstTest : public RenderFixture {
 protected:
  engine::ParticleBurst& burst_ =
      world().CreateObject("burst").AddComponent<engine::ParticleBurst>();
};

TEST_F(ParticleBurstTest, PlaysThenEndsByItselfWithinItsLongestLife) {
  AddCamera("camera");
  burst_.count = 30;
  burst_.lifetime = 1.0f;
  EXPECT_FALSE(burst_.isPlaying());
  burst_.Play();
  EXPECT_TRUE(burst_.isPlaying());
  EXPECT_EQ(burst_.aliveCount(), 30);
  harness_.StepFrames(1);
  // All particles go out as one batch of quads.
  ASSERT_EQ(recorder_->screenView()->list.size(), 1u);
  EXPECT_EQ(recorder_->screenView()->list.commands()[0].vertices.size(), 30u * 6);

  harness_.StepSeconds(0.7);  // nobody lives less than 75 % of the lifetime
  EXPECT_EQ(burst_.aliveCount(), 30);
  EXPECT_TRUE(harness_.RunUntil([&] { return !burst_.isPlaying(); }, 0.6));
  EXPECT_LE(harness_.time(), 1.25 + 2 * testing_support::SceneHarness::kFrame);
  harness_.StepFrames(1);
  EXPECT_EQ(DrawnOnScreen(), "");
}

TEST_F(ParticleBurstTest, StopEndsAtOnceAndPlayAgainRestarts) {
  burst_.Play();
  harness_.StepFrames(3);
  burst_.Stop();
  EXPECT_FALSE(burst_.isPlaying());
  burst_.Play();
  EXPECT_EQ(burst_.aliveCount(), burst_.count);
}

TEST_F(ParticleBurstTest, LeavesTheGameRandomNumbersAlone) {
  engine::Random::Seed(7);
  const int expected = engine::Random::Range(0, 1000000);
  engine::Random::Seed(7);
  burst_.Play();
  harness_.StepFrames(5);
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

TEST_F(ParticleBurstTest, ParticlesFlyOutAndFall) {
  burst_.gravity = 50;  // strong enough to pull every particle down within the second
  burst_.Play();
  harness_.StepSeconds(0.5);
  ASSERT_TRUE(burst_.isPlaying());
  AddCamera("camera");
  harness_.StepFrames(1);
  const auto& vertices = recorder_->screenView()->list.commands()[0].vertices;
  for (const auto& v : vertices)
    EXPECT_GT(v.position.y, 384) << "every particle is below the emitter";
}

}  // namespace
}  // namespace render_test
