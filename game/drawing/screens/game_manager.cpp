#include "game/drawing/screens/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/text.h"
#include "game/drawing/history/history.h"
#include "game/drawing/pictures/drawing_contents.h"
#include "game/drawing/pictures/picture_table.h"
#include "game/drawing/pictures/shape_part.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/picture_saver.h"
#include "game/drawing/section/drawing_flags.h"

namespace game::drawing {

ShapesManager* GameManager::Shapes() const {
  return ShapesManager::Instance(gameObject().world());
}

DrawingContents* GameManager::CurrentRecord() const {
  const ShapesManager* s = Shapes();
  return s ? s->CurrentContents() : nullptr;
}

History* GameManager::CurrentHistory() const {
  DrawingContents* record = CurrentRecord();
  return record ? record->gameObject().GetComponent<History>() : nullptr;
}

void GameManager::Start() {
  DrawingFlags& flags = DrawingFlags::Of(gameObject().world());
  if (cursor) {
    cursorDefaultSize = cursor->transform().localScale;
    cursorClickSize = cursorDefaultSize / CURSOR_CLICK_SHRINK;
  }
  flags.interactable = false;
  flags.clickDownOnDrawArea = false;
  linesCount = 0;
  ChangeCursorToArrow();
  if (currentTool) {
    currentTool->ShowSelection(true);
    const int k = flags.selectedContentIndex;
    for (const auto& tool : tools) {
      if (!tool || tool->useAsCursor || k < 0 || k >= static_cast<int>(tool->contents.size()))
        continue;
      if (const auto& content = tool->contents[static_cast<std::size_t>(k)])
        if (const auto* c = content->GetComponent<ToolContent>()) tool->ShowContentPicture(*c);
    }
  }
  for (const auto& tool : tools)
    if (tool && tool != currentTool) HideToolContents(*tool);
  LoadCurrentToolContents();
  LoadCurrentShape();
  if (shapeOrder) shapeOrder->gameObject().SetActive(true);
}

// --- pictures --------------------------------------------------------------------------------

void GameManager::ShowCurrentShape(bool visible) {
  const ShapesManager* s = Shapes();
  if (!s) return;
  if (engine::GameObject* instance = s->CurrentInstance()) instance->SetActive(visible);
  if (DrawingContents* record = s->CurrentContents()) record->gameObject().SetActive(visible);
}

void GameManager::LoadCurrentShape() {
  const ShapesManager* s = Shapes();
  if (!s || !s->CurrentInstance()) return;
  SetShapeOrder();
  SetShapeOrderColor();
  ShowCurrentShape(true);
  if (History* history = CurrentHistory()) history->CheckUnDoRedoButtonsStatus();
}

void GameManager::PageTo(int (*step)(int current, int count)) {
  ShapesManager* s = Shapes();
  if (!s || s->shapes.empty()) return;
  CancelPress();
  auto turn = [self = engine::Ref<GameManager>(*this), step](bool) {
    ShapesManager* shapes = self ? self->Shapes() : nullptr;
    if (!shapes || shapes->shapes.empty()) return;
    self->ShowCurrentShape(false);
    shapes->lastSelectedShape =
        step(shapes->lastSelectedShape, static_cast<int>(shapes->shapes.size()));
    self->LoadCurrentShape();
    // The page left lets go of its art; only the page on screen holds pictures.
    if (auto* resources = self->gameObject().world().Get<engine::Resources>())
      resources->UnloadUnused();
  };
  // The picture left is saved first (the page turns at the end of this frame, once it is), so
  // a drawing never waits unsaved on a page the child cannot see.
  auto* saver = gameObject().GetComponent<PictureSaver>();
  if (saver && saver->saving()) return;
  if (!saver || !saver->SaveCurrent(turn)) turn(false);
}

void GameManager::NextShape() {
  PageTo(NextPicture);
}
void GameManager::PreviousShape() {
  PageTo(PreviousPicture);
}

void GameManager::SetShapeOrder() {
  const ShapesManager* s = Shapes();
  if (!shapeOrder || !s) return;
  shapeOrder->text = PictureNumberText(s->lastSelectedShape, static_cast<int>(s->shapes.size()));
}

void GameManager::SetShapeOrderColor() {
  if (shapeOrder && currentToolContent) shapeOrder->color = currentToolContent->MainColor();
}

void GameManager::UndoCurrent() {
  CancelPress();
  if (History* history = CurrentHistory()) history->UnDo();
}

void GameManager::RedoCurrent() {
  CancelPress();
  if (History* history = CurrentHistory()) history->Redo();
}

// --- cleaning --------------------------------------------------------------------------------

void GameManager::CleanShape(int index) {
  ShapesManager* s = Shapes();
  if (!s || index < 0 || index >= static_cast<int>(s->drawingContents.size())) return;
  DrawingContents* record = s->drawingContents[static_cast<std::size_t>(index)].Get();
  if (!record) return;
  if (index == s->lastSelectedShape) CancelPress();
  if (auto* history = record->gameObject().GetComponent<History>()) history->CleanPool();
  std::vector<engine::GameObject*> drawn;
  for (const auto& child : record->gameObject().children()) drawn.push_back(child.get());
  for (engine::GameObject* child : drawn) gameObject().world().DestroyImmediate(*child);
  if (engine::GameObject* instance = s->instances[static_cast<std::size_t>(index)].Get()) {
    for (const auto& group : instance->children()) {
      if (group->name != "Parts") continue;
      for (const auto& part : group->children()) {
        auto* shapePart = part->GetComponent<ShapePart>();
        if (!shapePart) continue;
        shapePart->ShowColorNow(engine::Color::White());
        shapePart->ApplyInitialSortingOrder();
        record->shapePartsColors[part->name] = engine::Color::White();
        record->shapePartsSortingOrder[part->name] = shapePart->initialSortingOrder;
      }
    }
  }
  linesCount = 0;
  record->layering.Clear();
}

void GameManager::CleanCurrentShapeScreen() {
  if (const ShapesManager* s = Shapes()) CleanShape(s->lastSelectedShape);
}

void GameManager::CleanShapes() {
  if (const ShapesManager* s = Shapes())
    for (int i = 0; i < static_cast<int>(s->drawingContents.size()); ++i) CleanShape(i);
}

bool GameManager::CurrentShapeScreenEmpty() const {
  // Every stroke, stamp and fill is in the history, and an undone one shows nothing: the
  // picture differs from what was last saved (or emptied) exactly while one is applied.
  const History* history = CurrentHistory();
  return !history || history->GetPointer() < 0;
}

void GameManager::OnDestroy() {
  CancelPress();
  if (shapeOrder) shapeOrder->gameObject().SetActive(false);
  if (const ShapesManager* s = Shapes()) {
    for (const auto& instance : s->instances)
      if (instance) instance->SetActive(false);
    for (const auto& record : s->drawingContents)
      if (record) record->gameObject().SetActive(false);
  }
}

}  // namespace game::drawing