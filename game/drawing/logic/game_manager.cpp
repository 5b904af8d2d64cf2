#include "game/drawing/logic/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/drawing/logic/audio_sources.h"
#include "game/drawing/logic/drawing_contents.h"
#include "game/drawing/logic/drawing_flags.h"
#include "game/drawing/logic/history.h"
#include "game/drawing/logic/line.h"
#include "game/drawing/logic/picture_saver.h"
#include "game/drawing/logic/rules/picture_table.h"
#include "game/drawing/logic/shape_part.h"
#include "game/drawing/logic/shapes_manager.h"

namespace Fernhollow::Brushvale::Logic {

namespace {

using engine::Input;

// The cursor and its direct children named Shadow get the same sprite, so the shadow keeps the
// cursor's outline. A null sprite is passed on as it is.
void SetCursorSprites(engine::GameObject& cursor, const engine::SpritePtr& sprite) {
  if (auto* renderer = cursor.GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
  for (const auto& child : cursor.children())
    if (child->name == "Shadow")
      if (auto* shadow = child->GetComponent<engine::SpriteRenderer>()) shadow->sprite = sprite;
}

}  // namespace

ShapesManager* GameManager::Shapes() const {
  return ShapesManager::Instance(gameObject().world());
}

DrawingContents* GameManager::CurrentRecord() const {
  const ShapesManager* s = Shapes();
  return s ? s->CurrentContents() : nullptr;
}

// The history sits on the record's own object, so paging to another picture switches both
// together.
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
  // Each picture has its own history, but by default they look up the buttons by the same names,
  // so the pair must be refreshed for the picture now shown.
  if (History* history = CurrentHistory()) history->CheckUnDoRedoButtonsStatus();
}

void GameManager::PageTo(int (*step)(int current, int count)) {
  ShapesManager* s = Shapes();
  if (!s || s->shapes.empty()) return;
  EndLineWithoutRelease();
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

// --- tools and contents ----------------------------------------------------------------------

void GameManager::LoadCurrentToolContents() {
  if (!currentTool) {
    engine::Log::Info("Current tool is undefined");
    return;
  }
  const int selected = DrawingFlags::Of(gameObject().world()).selectedContentIndex;
  for (std::size_t k = 0; k < currentTool->contents.size(); ++k) {
    engine::GameObject* entry = currentTool->contents[k].Get();
    ToolContent* content = entry ? entry->GetComponent<ToolContent>() : nullptr;
    if (!content) continue;
    entry->SetActive(true);
    // If nothing sits at the shared index, currentToolContent keeps its earlier value; SelectTool
    // covers that case afterwards by choosing the last content.
    if (static_cast<int>(k) == selected) {
      content->ShowSelection(true);
      if (!currentTool->useAsCursor) currentCursorSprite = content->ButtonSprite();
      currentToolContent = content;
    }
  }
  ChangeThicknessSizeColor();
}

void GameManager::SelectToolContent(ToolContent* content) {
  if (!content) return;
  if (currentToolContent) currentToolContent->ShowSelection(false);
  currentToolContent = content;
  if (currentTool && !currentTool->useAsCursor) currentCursorSprite = content->ButtonSprite();
  if (currentTool) {
    for (std::size_t k = 0; k < currentTool->contents.size(); ++k) {
      const engine::GameObject* entry = currentTool->contents[k].Get();
      if (!entry || entry->name != content->gameObject().name) continue;
      DrawingFlags::Of(gameObject().world()).selectedContentIndex = static_cast<int>(k);
      // Every tool shows its own content at the shared index; one with fewer keeps its picture.
      for (const auto& tool : tools) {
        if (!tool || tool->useAsCursor || k >= tool->contents.size()) continue;
        if (const auto& other = tool->contents[k])
          if (const auto* c = other->GetComponent<ToolContent>()) tool->ShowContentPicture(*c);
      }
      break;
    }
  }
  SetShapeOrderColor();
  ChangeThicknessSizeColor();
  content->ShowSelection(true);
}

void GameManager::SelectTool(Tool* tool) {
  if (!tool) return;
  // An open stroke is closed while the tool that drew it is still current.
  EndLineWithoutRelease();
  // The content here is a component on the tool's own object. The loading and selecting below can
  // still replace it when the tool also lists contents.
  if (tool->useAsToolContent) currentToolContent = tool->gameObject().GetComponent<ToolContent>();
  if (tool->useAsCursor) currentCursorSprite = tool->ButtonSprite();
  if (currentTool) {
    // Hiding the old tool before showing the new one also makes choosing the current tool again
    // work: its mark and contents are switched off, then on.
    currentTool->ShowSelection(false);
    HideToolContents(*currentTool);
  }
  tool->ShowSelection(true);
  currentTool = tool;
  LoadCurrentToolContents();
  if (!tool->contents.empty()) {
    int k = DrawingFlags::Of(gameObject().world()).selectedContentIndex;
    const int count = static_cast<int>(tool->contents.size());
    // An index outside this tool's list falls back to its last content: index 7 with five contents
    // becomes 4. SelectToolContent then stores the index it finds, so the fallback becomes the
    // shared choice for the other tools too.
    if (k < 0 || k >= count) k = count - 1;
    if (const auto& entry = tool->contents[static_cast<std::size_t>(k)])
      SelectToolContent(entry->GetComponent<ToolContent>());
  }
  // Written on every tool change, so leaving the hand tool also turns panning off.
  DrawingFlags::Of(gameObject().world()).handPanning = tool->feature == Tool::ToolFeature::Hand;
}

void GameManager::HideToolContents(Tool& tool) {
  for (const auto& entry : tool.contents)
    if (entry) entry->SetActive(false);
}

void GameManager::ShowToolContents(Tool& tool) {
  for (const auto& entry : tool.contents)
    if (entry) entry->SetActive(true);
}

void GameManager::ChangeThicknessSizeColor() {
  if (!currentToolContent) {
    engine::Log::Info("currentToolContent is undefined");
    return;
  }
  engine::Color color = currentToolContent->MainColor();
  color.a = 1;
  // The chosen thickness stands out by its size, in full colour like the others: a dimmed
  // button reads as one that cannot be pressed.
  for (const auto& image : thicknessSizeImages) {
    if (!image) continue;
    image->color = color;
    const auto* size = image->gameObject().GetComponent<ThicknessSize>();
    ShowButtonSelection(image->gameObject(), size && size == currentThickness.Get());
  }
}

// --- cursor ----------------------------------------------------------------------------------

void GameManager::DrawCursor(engine::Vec3 position) {
  if (cursor) cursor->transform().localPosition = {position.x, position.y, 0};
}

void GameManager::ChangeCursorToArrow() {
  if (!cursor) return;
  SetCursorSprites(*cursor, arrowSprite);
  cursor->transform().localEulerAngles.z = ARROW_ROTATION;
}

void GameManager::ChangeCursorToCurrentSprite() {
  if (!cursor || !currentTool) return;
  SetCursorSprites(*cursor, currentCursorSprite);
  cursor->transform().localEulerAngles = {0, 0, currentTool->cursorRotation};
}

void GameManager::SetCursorClickSize() {
  if (cursor) cursor->transform().localScale = cursorClickSize;
}

void GameManager::SetCursorDefaultSize() {
  if (cursor) cursor->transform().localScale = cursorDefaultSize;
}

engine::AudioSource* GameManager::Effects() const {
  return AudioSources::KeptSFX(gameObject().world());
}

// Touch mode follows the first touch. With a camera the result is a world position flattened to z
// = 0; without one it is the raw screen position, so the two are in different units.
engine::Vec3 GameManager::GetCurrentPlatformClickPosition(const engine::Camera* camera) const {
  engine::Vec2 screen;
  if (Input::isTouchMode()) {
    if (Input::touchCount() > 0) screen = Input::GetTouch(0).position;
  } else {
    screen = Input::mousePosition();
  }
  if (!camera) return {screen.x, screen.y, 0};
  engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}

// --- every frame -----------------------------------------------------------------------------

bool GameManager::PrimaryPressed() const {
  if (!Input::isTouchMode()) return Input::GetMouseButtonDown(0);
  return Input::touchCount() >= 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

bool GameManager::PrimaryReleased() const {
  if (!Input::isTouchMode()) return Input::GetMouseButtonUp(0);
  if (Input::touchCount() < 1) return false;
  const engine::TouchPhase phase = Input::GetTouch(0).phase;
  // A cancelled touch counts as a release, otherwise a touch taken over by the system would leave
  // the cursor shrunk.
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

void GameManager::Update() {
  DrawCursor(GetCurrentPlatformClickPosition(engine::Camera::main(world())));
  const DrawingFlags& flags = DrawingFlags::Of(gameObject().world());
  // A stroke ends with its press wherever the pointer is (off the draw area, off the window),
  // and a second finger cuts it short: it never goes on drawing with nothing pressed.
  if (currentLine) {
    if (Input::isTouchMode() && Input::touchCount() != 1) {
      EndLineWithoutRelease();
    } else if (PrimaryReleased()) {
      LineFeatureOnClickReleased();
    }
  }
  if (!flags.pointerInDrawArea || !currentTool) return;
  // The arrow keys page whenever the pointer is over the picture, not only while a press is
  // held on it; drawing input still waits for a press on the draw area.
  const bool accepting = flags.interactable;
  HandleInput();
  if (!accepting) return;
  switch (currentTool->feature) {
    case Tool::ToolFeature::Line:
      UseLineFeature();
      break;
    case Tool::ToolFeature::Stamp:
      UseStampFeature();
      break;
    case Tool::ToolFeature::Fill:
      UseFillFeature();
      break;
    case Tool::ToolFeature::Hand:
      break;  // the camera pans itself
  }
}

void GameManager::HandleInput() {
  if (!Input::isTouchMode()) {
    if (Input::GetKeyDown(engine::KeyCode::RightArrow)) {
      NextShape();
    } else if (Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
      PreviousShape();
    }
  }
  // Acceptance ends with the press, so this method withdraws it but does not grant it.
  if (Input::GetMouseButtonUp(0)) DrawingFlags::Of(gameObject().world()).interactable = false;
}

void GameManager::UndoCurrent() {
  EndLineWithoutRelease();
  if (History* history = CurrentHistory()) history->UnDo();
}

void GameManager::RedoCurrent() {
  EndLineWithoutRelease();
  if (History* history = CurrentHistory()) history->Redo();
}

// --- cleaning --------------------------------------------------------------------------------

void GameManager::CleanShape(int index) {
  ShapesManager* s = Shapes();
  // Bounds are checked here because lastSelectedShape is passed in unchecked; an index outside the
  // list cleans nothing.
  if (!s || index < 0 || index >= static_cast<int>(s->drawingContents.size())) return;
  DrawingContents* record = s->drawingContents[static_cast<std::size_t>(index)].Get();
  if (!record) return;
  // Only the picture on screen can have a stroke in progress, and it must be closed before its
  // object is destroyed below.
  if (index == s->lastSelectedShape) EndLineWithoutRelease();
  // The history is emptied before the drawn objects go, so no undo entry is left pointing at a
  // destroyed one.
  if (auto* history = record->gameObject().GetComponent<History>()) history->CleanPool();
  std::vector<engine::GameObject*> drawn;
  // The children are copied out first, since destroying them while walking children() could change
  // the list under the loop.
  for (const auto& child : record->gameObject().children()) drawn.push_back(child.get());
  for (engine::GameObject* child : drawn) gameObject().world().DestroyImmediate(*child);
  // instances runs parallel to drawingContents: one index names both a picture's object and its
  // record.
  if (engine::GameObject* instance = s->instances[static_cast<std::size_t>(index)].Get()) {
    for (const auto& group : instance->children()) {
      if (group->name != "Parts") continue;
      for (const auto& part : group->children()) {
        auto* shapePart = part->GetComponent<ShapePart>();
        if (!shapePart) continue;
        // White is the unpainted state, shown at once rather than faded to. The record gets the
        // same colour and order, so that it agrees with the part on screen.
        shapePart->ShowColorNow(engine::Color::White());
        shapePart->ApplyInitialSortingOrder();
        record->shapePartsColors[part->name] = engine::Color::White();
        record->shapePartsSortingOrder[part->name] = shapePart->initialSortingOrder;
      }
    }
  }
  linesCount = 0;
  // The layering counters restart once the parts are back at their initial orders, so new paint is
  // stacked from the beginning again.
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

// Pictures and records are hidden rather than destroyed, so the paint and its history are still
// there when the screen is opened again. The open stroke is ended first, while its picture is
// still active.
void GameManager::OnDestroy() {
  EndLineWithoutRelease();
  if (shapeOrder) shapeOrder->gameObject().SetActive(false);
  if (const ShapesManager* s = Shapes()) {
    for (const auto& instance : s->instances)
      if (instance) instance->SetActive(false);
    for (const auto& record : s->drawingContents)
      if (record) record->gameObject().SetActive(false);
  }
}

}  // namespace Fernhollow::Brushvale::Logic
