#pragma once

#include "engine/core/object.h"
#include "game/drawing/tools/drawing_tool.h"
#include "game/drawing/tools/line.h"

namespace game::drawing {

/// What the stroke tools (pencil, brush, pattern, eraser) share: a press with one finger
/// starts a stroke, every held frame adds the pointer's point, the release finishes it. They
/// differ only in their looks and their buttons' settings.
class StrokeTool : public DrawingTool {
 public:
  void Press(ToolHost& host, const PointerEvent& pointer) override;
  void Move(ToolHost& host, const PointerEvent& pointer) override;
  void Release(ToolHost& host) override;
  /// The stroke keeps what it drew, or goes with its history entry if it drew nothing.
  void Cancel(ToolHost& host) override;
  Line* StrokeUnderWay() const override { return _line.Get(); }

 private:
  /// Takes the stroke out with its history entry and its sorting order.
  void Withdraw(ToolHost& host, Line& line);
  engine::Ref<Line> _line;
};

}  // namespace game::drawing
