#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

std::vector<std::unique_ptr<DrawingTool>> DrawingTools() {
  std::vector<std::unique_ptr<DrawingTool>> tools;
  for (auto make : {MakePencil, MakeBrush, MakePattern, MakeFill, MakeStamp, MakeEraser, MakeHand})
    tools.push_back(make());
  return tools;
}

}  // namespace game::drawing
