// The pencil: thin coloured strokes that drip as they are drawn.
#include "game/drawing/tools/palette.h"
#include "game/drawing/tools/stroke_tool.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

class Pencil final : public StrokeTool {
 public:
  ToolLook Look() const override {
    return {
        "pencil",     "Drawing/Tools/pencil",     "Drawing/Sounds/pencil", "Drawing/Colors/pencil_",
        PALETTE_SIZE, ToolLook::Contents::Colours};
  }
  void Configure(Tool& button) const override {
    button.feature = Tool::ToolFeature::Line;
    button.createPaintLines = true;
  }
};

}  // namespace

std::unique_ptr<DrawingTool> MakePencil() {
  return std::make_unique<Pencil>();
}

}  // namespace game::drawing
