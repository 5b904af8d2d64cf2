// The eraser: a wide stroke of the picture's own white, undone like any stroke. Its button is
// its own content, so it needs no colour buttons.
#include "engine/core/game_object.h"
#include "game/drawing/tools/stroke_tool.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

constexpr float ERASER_WIDTH = 3;  // times the chosen thickness

class Eraser final : public StrokeTool {
 public:
  ToolLook Look() const override {
    return {"eraser", "Drawing/Tools/eraser",  "Drawing/Sounds/brush", "",
            0,        ToolLook::Contents::None};
  }
  void Configure(Tool& button) const override {
    button.feature = Tool::ToolFeature::Line;
    button.lineThicknessFactor = ERASER_WIDTH;
    // The parts' own white: what the eraser paints is the paper the picture was printed on.
    button.useAsToolContent = true;
    button.gameObject().AddComponent<ToolContent>().gradientColor =
        engine::Gradient::Solid(engine::Color::White());
  }
};

}  // namespace

std::unique_ptr<DrawingTool> MakeEraser() {
  return std::make_unique<Eraser>();
}

}  // namespace game::drawing
