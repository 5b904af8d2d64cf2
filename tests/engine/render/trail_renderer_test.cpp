#include "engine/render/trail_renderer.h"

#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

class TrailRendererTest : public RenderFixture {
 protected:
  engine::TrailRenderer& trail_ =
      world().CreateObject("trail").AddComponent<engine::TrailRenderer>();
  void MoveFor(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
      trail_.transform().localPosition.x += step;
      harness_.StepFrames(1);
    }
  }
};

TEST_F(TrailRendererTest, PointsAgeOutAfterTheirTime) {
  AddCamera("camera");
  trail_.time = 0.5f;
  MoveFor(20, 0.1f);
  EXPECT_EQ(trail_.positionCount(), 20);
  EXPECT_GT(recorder_->screenView()->list.size(), 0u);

  // Standing still adds nothing; after the trail's time every point has gone.
  harness_.StepSeconds(0.25);
  EXPECT_GT(trail_.positionCount(), 0);
  EXPECT_LT(trail_.positionCount(), 20);
  harness_.StepSeconds(0.3);
  EXPECT_EQ(trail_.positionCount(), 0);
  EXPECT_EQ(DrawnOnScreen(), "");
}

TEST_F(TrailRendererTest, SmallMovesAreNotRecordedAndClearForgetsEverything) {
  trail_.minVertexDistance = 0.5f;
  MoveFor(3, 0.125f);  // 0.375 from the first point: nothing more
  EXPECT_EQ(trail_.positionCount(), 1);
  MoveFor(2, 0.125f);
  EXPECT_EQ(trail_.positionCount(), 2);

  // Cleared, then moved far away: no streak joins the old place to the new one.
  trail_.Clear();
  trail_.transform().localPosition = {50, 0, 0};
  harness_.StepFrames(1);
  EXPECT_EQ(trail_.positionCount(), 1);
  EXPECT_EQ(trail_.GetPosition(0).x, 50);
}

TEST_F(TrailRendererTest, WidthRunsFromTheObjectToTheOldestPoint) {
  auto& camera = AddCamera("camera");
  trail_.startWidth = 0.4f;
  trail_.endWidth = 0.0f;
  MoveFor(3, 1.0f);
  trail_.transform().localPosition.x += 1.0f;  // the head, not yet recorded
  std::vector<engine::DrawVertex> v;
  trail_.BuildTriangles(camera.WorldToTarget(), v);
  ASSERT_EQ(v.size(), 3u * 6);
  // The first quad starts at the object, 40 px wide.
  EXPECT_NEAR(v[0].position.x, 640 + 400, 1e-3f);
  EXPECT_NEAR(std::abs(v[0].position.y - v[5].position.y), 40, 1e-3f);
}

}  // namespace
}  // namespace render_test
