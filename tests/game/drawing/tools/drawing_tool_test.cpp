// The tools on their own: fed press, move, release and cancel by a host of the test's own,
// with no input at all, they draw and record what the drawing screen's tools do.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/tools/line.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"
#include "tests/support/scene_harness.h"

namespace {

namespace draw = game::drawing;

class TestHost final : public draw::ToolHost {
 public:
  explicit TestHost(engine::World& world) : _world(world) {
    engine::GameObject& page = world.CreateObject("Page");
    record = &page.AddComponent<draw::DrawingContents>();
    history = &page.AddComponent<draw::History>();
    engine::GameObject& button = world.CreateObject("Button");
    tool = &button.AddComponent<draw::Tool>();
    content = &button.AddComponent<draw::ToolContent>();
    content->gradientColor = engine::Gradient::Solid(engine::Color::Rgb(0xE53935));
  }
  engine::World& ToolWorld() const override { return _world; }
  draw::Tool* ActiveTool() const override { return tool; }
  draw::ToolContent* ActiveContent() const override { return content; }
  draw::ThicknessSize* ActiveThickness() const override { return nullptr; }
  draw::DrawingContents* CurrentRecord() const override { return record; }
  draw::History* CurrentHistory() const override { return history; }
  engine::AudioSource* Effects() const override { return nullptr; }
  void ShowPressed() override { ++presses; }
  void CountStroke() override { ++strokes; }

  std::vector<engine::GameObject*> Drawn() const {
    std::vector<engine::GameObject*> drawn;
    for (const auto& child : record->gameObject().children()) drawn.push_back(child.get());
    return drawn;
  }

  draw::DrawingContents* record = nullptr;
  draw::History* history = nullptr;
  draw::Tool* tool = nullptr;
  draw::ToolContent* content = nullptr;
  int presses = 0, strokes = 0;

 private:
  engine::World& _world;
};

class DrawingToolTest : public ::testing::Test {
 protected:
  std::unique_ptr<draw::DrawingTool> Make(std::unique_ptr<draw::DrawingTool> (*make)()) {
    std::unique_ptr<draw::DrawingTool> made = make();
    made->Configure(*host.tool);
    return made;
  }
  testing_support::SceneHarness h;
  TestHost host{h.world()};
};

TEST_F(DrawingToolTest, APencilFedAPressMovesAndAReleaseLeavesOneFinishedStrokeInTheHistory) {
  auto pencil = Make(draw::MakePencil);
  pencil->Press(host, {{0, 0, 0}});
  ASSERT_NE(pencil->StrokeUnderWay(), nullptr);
  for (float x : {0.f, 0.5f, 1.f, 1.5f}) pencil->Move(host, {{x, 0, 0}});
  pencil->Release(host);
  EXPECT_EQ(pencil->StrokeUnderWay(), nullptr);
  ASSERT_EQ(host.Drawn().size(), 1u);
  engine::GameObject& stroke = *host.Drawn()[0];
  EXPECT_GT(stroke.GetComponent<engine::LineRenderer>()->positionCount(), 2);
  EXPECT_EQ(host.history->GetPoolSize(), 1);
  EXPECT_EQ(host.presses, 1);
  EXPECT_EQ(host.strokes, 1);
  h.StepFrames(1);
  EXPECT_EQ(stroke.GetComponent<draw::Line>(), nullptr) << "a finished stroke gathers no more";
}

TEST_F(DrawingToolTest, AStrokeToolIgnoresATwoFingerPressAndACancelledEmptyStrokeLeavesNothing) {
  for (auto make : {draw::MakePencil, draw::MakeBrush, draw::MakePattern, draw::MakeEraser}) {
    auto tool = Make(make);
    SCOPED_TRACE(tool->Look().name);
    tool->Press(host, {{0, 0, 0}, 2});
    EXPECT_EQ(tool->StrokeUnderWay(), nullptr) << "two fingers pinch the view";
    tool->Press(host, {{0, 0, 0}});
    ASSERT_NE(tool->StrokeUnderWay(), nullptr);
    tool->Cancel(host);
    EXPECT_EQ(tool->StrokeUnderWay(), nullptr);
    EXPECT_TRUE(host.Drawn().empty());
    EXPECT_EQ(host.history->GetPoolSize(), 0);
  }
}

TEST_F(DrawingToolTest, AStampFedAPressPutsTheContentDownWhereThePointerIs) {
  auto stamp = Make(draw::MakeStamp);
  stamp->Press(host, {{1.5f, -2, 0}});
  stamp->Release(host);
  ASSERT_EQ(host.Drawn().size(), 1u);
  const engine::GameObject& put = *host.Drawn()[0];
  EXPECT_EQ(put.name, "Stamp");
  EXPECT_EQ(put.transform().localPosition, (engine::Vec3{1.5f, -2, 0}));
  EXPECT_EQ(put.GetComponent<engine::SpriteRenderer>()->color, engine::Color::Rgb(0xE53935));
  EXPECT_EQ(host.history->GetPoolSize(), 1);
}

TEST_F(DrawingToolTest, TheHandDrawsNothing) {
  auto hand = Make(draw::MakeHand);
  EXPECT_EQ(host.tool->feature, draw::Tool::ToolFeature::Hand);
  hand->Press(host, {{0, 0, 0}});
  hand->Move(host, {{1, 1, 0}});
  hand->Release(host);
  EXPECT_TRUE(host.Drawn().empty());
  EXPECT_EQ(host.presses, 0);
}

}  // namespace
