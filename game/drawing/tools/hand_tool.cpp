// The hand: it draws nothing; while it is chosen a drag pans the view (the drawing camera
// does that itself, see camera/camera_drag.h).
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

class Hand final : public DrawingTool {
 public:
  ToolLook Look() const override {
    return {"hand", "Drawing/Tools/hand", "", "", 0, ToolLook::Contents::None};
  }
  void Configure(Tool& button) const override { button.feature = Tool::ToolFeature::Hand; }
  void Press(ToolHost& /*host*/, const PointerEvent& /*pointer*/) override {}
};

}  // namespace

std::unique_ptr<DrawingTool> MakeHand() {
  return std::make_unique<Hand>();
}

}  // namespace game::drawing
