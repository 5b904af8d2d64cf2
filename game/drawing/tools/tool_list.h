#pragma once

#include <memory>
#include <vector>

#include "game/drawing/tools/drawing_tool.h"

namespace game::drawing {

std::unique_ptr<DrawingTool> MakePencil();
std::unique_ptr<DrawingTool> MakeBrush();
std::unique_ptr<DrawingTool> MakePattern();
std::unique_ptr<DrawingTool> MakeFill();
std::unique_ptr<DrawingTool> MakeStamp();
std::unique_ptr<DrawingTool> MakeEraser();
std::unique_ptr<DrawingTool> MakeHand();

/// Every tool of the drawing screen, in the order of its buttons; the first is chosen at start.
std::vector<std::unique_ptr<DrawingTool>> DrawingTools();

}  // namespace game::drawing
