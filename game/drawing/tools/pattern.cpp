// The pattern brush: wide strokes that repeat a white picture along them, tinted with the
// chosen colour.
#include "game/drawing/tools/stroke_tool.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

constexpr int PATTERN_COUNT = 4;
constexpr float PATTERN_WIDTH = 3;  // times the chosen thickness

class Pattern final : public StrokeTool {
 public:
  ToolLook Look() const override {
    return {"pattern",
            "Drawing/Tools/pattern",
            "Drawing/Sounds/brush",
            "Drawing/Patterns/pattern_",
            PATTERN_COUNT,
            ToolLook::Contents::Patterns};
  }
  void Configure(Tool& button) const override {
    button.feature = Tool::ToolFeature::Line;
    button.lineThicknessFactor = PATTERN_WIDTH;
    button.repeatedTexture = true;
    button.lineTextureMode = engine::LineTextureMode::Tile;
  }
};

}  // namespace

std::unique_ptr<DrawingTool> MakePattern() {
  return std::make_unique<Pattern>();
}

}  // namespace game::drawing
