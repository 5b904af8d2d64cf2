// The fill tool: a press colours the part of the picture under it; the part fades to the
// colour and is lifted above the strokes drawn on it so far.
#include "engine/core/game_object.h"
#include "engine/input/input_state.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/pictures/shape_part.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/section/common_util.h"

namespace game::drawing {

void GameManager::UseFillFeature() {
  // The press does the filling; the release restores the cursor, which the press shrinks even when
  // it hits nothing.
  if (PrimaryPressed()) FillFeatureOnClickBegan();
  if (PrimaryReleased()) SetCursorDefaultSize();
}

void GameManager::FillFeatureOnClickBegan() {
  SetCursorClickSize();
  DrawingContents* record = CurrentRecord();
  History* history = CurrentHistory();
  if (!record || !history) return;
  const engine::Vec3 at = GetCurrentPlatformClickPosition(drawCamera.Get());
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint(at.xy());
  if (!hit) return;
  engine::GameObject& node = hit->gameObject();
  auto* part = node.GetComponent<ShapePart>();
  if (!part || !node.GetComponent<engine::SpriteRenderer>()) return;
  if (currentTool)
    CommonUtil::PlayOneShotClipAt(gameObject().world(), currentTool->audioClip, {0, 0, 0}, 1);
  const History::Element* last = history->GetLastElement();
  const bool same = last && last->target == &node;
  const engine::Color color =
      currentToolContent ? currentToolContent->MainColor() : engine::Color::White();
  if (!FillIsRecorded(same, part->targetColor == color)) return;
  part->SetColor(color);
  record->shapePartsColors[node.name] = color;
  const int order = record->layering.NextFillOrder();
  part->SetSortingOrder(order);
  record->shapePartsSortingOrder[node.name] = order;
  history->AddToPool({ActionType::Color, &node, color, order});
}

}  // namespace game::drawing
