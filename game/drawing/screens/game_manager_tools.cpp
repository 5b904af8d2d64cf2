// The drawing screen's choice of tool, content and thickness, and how the buttons show it.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/section/drawing_flags.h"

namespace game::drawing {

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
  CancelPress();
  if (tool->useAsToolContent) currentToolContent = tool->gameObject().GetComponent<ToolContent>();
  if (tool->useAsCursor) currentCursorSprite = tool->ButtonSprite();
  if (currentTool) {
    currentTool->ShowSelection(false);
    HideToolContents(*currentTool);
  }
  tool->ShowSelection(true);
  currentTool = tool;
  LoadCurrentToolContents();
  if (!tool->contents.empty()) {
    int k = DrawingFlags::Of(gameObject().world()).selectedContentIndex;
    const int count = static_cast<int>(tool->contents.size());
    if (k < 0 || k >= count) k = count - 1;
    if (const auto& entry = tool->contents[static_cast<std::size_t>(k)])
      SelectToolContent(entry->GetComponent<ToolContent>());
  }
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

}  // namespace game::drawing
