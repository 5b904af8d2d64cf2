#include "engine/render/scene_fade.h"

#include "engine/core/log.h"

#include "tests/engine/render/render_fixture.h"

namespace render_test {
namespace {

using engine::SceneFade;

class SceneFadeTest : public RenderFixture {
 protected:
  SceneFadeTest() {
    world().RegisterScene("Next", [this](engine::World& w) {
      ++_loads;
      w.CreateObject("camera").AddComponent<engine::Camera>();
    });
    _harness.LoadScene(
        "First", [](engine::World& w) { w.CreateObject("camera").AddComponent<engine::Camera>(); });
  }
  // The cover's alpha on the screen this frame; 0 when none is drawn.
  float CoverAlpha() {
    const auto* view = _recorder->screenView();
    if (!view || view->list.size() == 0) return 0;
    return view->list.commands().back().vertices[0].color.a;
  }
  int _loads = 0;
};

TEST_F(SceneFadeTest, FadesOutLoadsAtFullCoverAndFadesBackIn) {
  SceneFade::Start(world(), "Next", engine::Color::Black(), 3);
  _harness.StepFrames(10);
  EXPECT_NEAR(CoverAlpha(), 0.5f, 1e-4f);
  EXPECT_EQ(world().activeSceneName(), "First");

  // A third of a second to full cover; the scene changes at the end of that frame.
  _harness.StepFrames(10);
  EXPECT_EQ(_loads, 1);
  EXPECT_EQ(world().activeSceneName(), "Next");
  _harness.StepFrames(5);
  EXPECT_NEAR(CoverAlpha(), 0.75f, 1e-4f);
  EXPECT_TRUE(SceneFade::IsFading(world()));

  _harness.StepFrames(15);
  EXPECT_FALSE(SceneFade::IsFading(world()));
  EXPECT_EQ(CoverAlpha(), 0);
  EXPECT_EQ(_loads, 1);
}

TEST_F(SceneFadeTest, ASecondStartDuringAFadeIsIgnored) {
  SceneFade::Start(world(), "Next", engine::Color::Black(), 10);
  _harness.StepFrames(2);
  SceneFade::Start(world(), "Next", engine::Color::White(), 10);
  _harness.StepSeconds(1);
  EXPECT_EQ(_loads, 1);
  EXPECT_FALSE(SceneFade::IsFading(world()));
}

TEST_F(SceneFadeTest, NoSpeedChangesTheSceneWithoutAFade) {
  SceneFade::Start(world(), "Next", engine::Color::Black(), 0);
  _harness.StepFrames(1);
  EXPECT_EQ(_loads, 1);
  EXPECT_FALSE(SceneFade::IsFading(world()));
}

TEST_F(SceneFadeTest, AnUnknownSceneFadesBackOverTheOldOne) {
  engine::LogCapture log;
  SceneFade::Start(world(), "Nowhere", engine::Color::Black(), 10);
  _harness.StepSeconds(1);
  EXPECT_EQ(world().activeSceneName(), "First");
  EXPECT_FALSE(SceneFade::IsFading(world()));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Nowhere"), 1);
}

}  // namespace
}  // namespace render_test
