#include "engine/render/trail_renderer.h"

#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

class TrailRendererTest : public RenderFixture {
 protected:
  engine::TrailRenderer& _trail =
      world().CreateObject("trail").AddComponent<engine::TrailRenderer>();
  void MoveFor(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
      _trail.transform().localPosition.x += step;
      _harness.StepFrames(1);
    }
  }
};

TEST_F(TrailRendererTest, PointsAgeOutAfterTheirTime) {
  AddCamera("camera");
  _trail.time = 0.5f;
  MoveFor(20, 0.1f);
  EXPECT_EQ(_trail.positionCount(), 20);
  EXPECT_GT(_recorder->screenView()->list.size(), 0u);

  // Standing still adds nothing; after the trail's time every point has gone.
  _harness.StepSeconds(0.25);
  EXPECT_GT(_trail.positionCount(), 0);
  EXPECT_LT(_trail.positionCount(), 20);
  _harness.StepSeconds(0.3);
  EXPECT_EQ(_trail.positionCount(), 0);
  EXPECT_EQ(DrawnOnScreen(), "");
}

TEST_F(TrailRendererTest, SmallMovesAreNotRecordedAndClearForgetsEverything) {
  _trail.minVertexDistance = 0.5f;
  MoveFor(3, 0.125f);  // 0.375 from the first point: nothing more
  EXPECT_EQ(_trail.positionCount(), 1);
  MoveFor(2, 0.125f);
  EXPECT_EQ(_trail.positionCount(), 2);

  // Cleared, then moved far away: no streak joins the old place to the new one.
  _trail.Clear();
  _trail.transform().localPosition = {50, 0, 0};
  _harness.StepFrames(1);
  EXPECT_EQ(_trail.positionCount(), 1);
  EXPECT_EQ(_trail.GetPosition(0).x, 50);
}

TEST_F(TrailRendererTest, WidthRunsFromTheObjectToTheOldestPoint) {
  auto& camera = AddCamera("camera");
  _trail.startWidth = 0.4f;
  _trail.endWidth = 0.0f;
  MoveFor(3, 1.0f);
  _trail.transform().localPosition.x += 1.0f;  // the head, not yet recorded
  std::vector<engine::DrawVertex> v;
  _trail.BuildTriangles(camera.WorldToTarget(), v);
  ASSERT_EQ(v.size(), 3u * 6);
  // The first quad starts at the object, 40 px wide.
  EXPECT_NEAR(v[0].position.x, 640 + 400, 1e-3f);
  EXPECT_NEAR(std::abs(v[0].position.y - v[5].position.y), 40, 1e-3f);
}

}  // namespace
}  // namespace render_test
