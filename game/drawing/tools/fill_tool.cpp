// The fill tool: a press colours the part of the picture under it; the part fades to the
// colour and is lifted above the strokes drawn on it so far.
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/pictures/shape_part.h"
#include "game/drawing/section/common_util.h"
#include "game/drawing/tools/palette.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"

namespace game::drawing {

namespace {

class Fill final : public DrawingTool {
 public:
  ToolLook Look() const override {
    return {
        "fill",       "Drawing/Tools/fill",       "Drawing/Sounds/fill", "Drawing/Colors/color_",
        PALETTE_SIZE, ToolLook::Contents::Colours};
  }
  void Configure(Tool& button) const override { button.feature = Tool::ToolFeature::Fill; }
  void Press(ToolHost& host, const PointerEvent& pointer) override;
};

void Fill::Press(ToolHost& host, const PointerEvent& pointer) {
  host.ShowPressed();
  DrawingContents* record = host.CurrentRecord();
  History* history = host.CurrentHistory();
  if (!record || !history) return;
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(pointer.at.xy());
  if (!hit) return;
  engine::GameObject& node = hit->gameObject();
  auto* part = node.GetComponent<ShapePart>();
  if (!part || !node.GetComponent<engine::SpriteRenderer>()) return;
  if (const Tool* tool = host.ActiveTool())
    CommonUtil::PlayOneShotClipAt(host.ToolWorld(), tool->audioClip, {0, 0, 0}, 1);
  const History::Element* last = history->GetLastElement();
  const bool same = last && last->target == &node;
  const ToolContent* content = host.ActiveContent();
  const engine::Color color = content ? content->MainColor() : engine::Color::White();
  if (!FillIsRecorded(same, part->targetColor == color)) return;
  part->SetColor(color);
  record->shapePartsColors[node.name] = color;
  const int order = record->layering.NextFillOrder();
  part->SetSortingOrder(order);
  record->shapePartsSortingOrder[node.name] = order;
  history->AddToPool({ActionType::Color, &node, color, order});
}

}  // namespace

std::unique_ptr<DrawingTool> MakeFill() {
  return std::make_unique<Fill>();
}

}  // namespace game::drawing
