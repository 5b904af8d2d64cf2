#include "game/drawing/logic/ui_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/drawing/logic/drawing_flags.h"
#include "game/drawing/logic/game_manager.h"
#include "game/drawing/logic/tool.h"

namespace Fernhollow::Brushvale::Logic {

namespace {
DrawingFlags& Flags(const engine::Component& c) { return DrawingFlags::Of(c.gameObject().world()); }
}  // namespace

void UIEvents::ClickSound() {
  if (effects && clickEventClip) effects->PlayOneShot(clickEventClip);
}

void UIEvents::UndoClickEvent() {
  if (gameManager) gameManager->UndoCurrent();
  ClickSound();
}

void UIEvents::RedoClickEvent() {
  if (!gameManager) return;
  Flags(*this).interactable = false;
  gameManager->RedoCurrent();
}

void UIEvents::NextButtonClickEvent() {
  if (gameManager) gameManager->NextShape();
}

void UIEvents::PreviousButtonClickEvent() {
  if (gameManager) gameManager->PreviousShape();
}

void UIEvents::ToolClickEvent(Tool* tool) {
  if (!tool || !gameManager) return;
  gameManager->SelectTool(tool);
  ClickSound();
}

void UIEvents::ToolContentClickEvent(ToolContent* content) {
  if (!content || !gameManager) return;
  gameManager->SelectToolContent(content);
  ClickSound();
}

void UIEvents::ThicknessSizeEvent(ThicknessSize* thicknessSize) {
  if (!thicknessSize || !gameManager || !gameManager->currentTool ||
      gameManager->currentTool->feature != Tool::ToolFeature::Line)
    return;
  gameManager->currentThickness = thicknessSize;
  gameManager->ChangeThicknessSizeColor();
  ClickSound();
}

void UIEvents::ShowTrashConfirmDialog() {
  if (!Flags(*this).clickDownOnDrawArea) Flags(*this).interactable = false;
  if (trashConfirmDialog) trashConfirmDialog->SetActive(true);
  ClickSound();
}

void UIEvents::TrashConfirmDialogEvent(bool yes) {
  engine::Log::Info(yes ? "Trash Confirm Dialog : Yes button clicked"
                        : "Trash Confirm Dialog : No button clicked");
  if (yes && gameManager) gameManager->CleanCurrentShapeScreen();
  if (trashConfirmDialog) trashConfirmDialog->SetActive(false);
  Flags(*this).interactable = true;
  ClickSound();
}

void UIEvents::OnPointerEnterDrawArea() {
  Flags(*this).pointerInDrawArea = true;
  if (gameManager) gameManager->ChangeCursorToCurrentSprite();
}

void UIEvents::OnPointerExitDrawArea() {
  Flags(*this).pointerInDrawArea = false;
  if (gameManager) gameManager->ChangeCursorToArrow();
}

void UIEvents::OnDrawAreaClickDown() { Flags(*this).clickDownOnDrawArea = true; }
void UIEvents::OnDrawAreaClickUp() { Flags(*this).clickDownOnDrawArea = false; }
void UIEvents::EnableGameManager() { Flags(*this).interactable = true; }

void UIEvents::DisableGameManager() {
  if (!Flags(*this).clickDownOnDrawArea) Flags(*this).interactable = false;
}

}  // namespace Fernhollow::Brushvale::Logic
