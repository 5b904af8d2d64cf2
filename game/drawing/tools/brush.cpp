// The brush: broad coloured strokes.
#include "game/drawing/tools/palette.h"
#include "game/drawing/tools/stroke_tool.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

constexpr float BRUSH_WIDTH = 2.5f;  // times the chosen thickness

class Brush final : public StrokeTool {
 public:
  ToolLook Look() const override {
    return {
        "brush",      "Drawing/Tools/brush",      "Drawing/Sounds/brush", "Drawing/Colors/brush_",
        PALETTE_SIZE, ToolLook::Contents::Colours};
  }
  void Configure(Tool& button) const override {
    button.feature = Tool::ToolFeature::Line;
    button.lineThicknessFactor = BRUSH_WIDTH;
  }
};

}  // namespace

std::unique_ptr<DrawingTool> MakeBrush() {
  return std::make_unique<Brush>();
}

}  // namespace game::drawing
