#include "game/drawing/screens/drawing_screen_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/drawing/camera/camera_flags.h"
#include "game/drawing/camera/camera_zoom.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/picture_saver.h"
#include "game/drawing/saving/saved_drawing.h"
#include "game/drawing/saving/saved_picture.h"
#include "game/drawing/screens/confirm_dialog.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/screens/web_print.h"
#include "game/drawing/section/drawing_flags.h"
#include "game/drawing/tools/tool.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/review/app_review_manager.h"

namespace game::drawing {

namespace {
DrawingFlags& Flags(const engine::Component& c) {
  return DrawingFlags::Of(c.gameObject().world());
}

using AdEvent = AdPackage::AdEvent::Event;

void AskForAd(engine::World& world, AdEvent moment) {
  AdsManager::FindOrCreate(world).ShowAdvertisement(moment);
}

}  // namespace

void DrawingScreenEvents::UndoClickEvent() {
  if (gameManager) gameManager->UndoCurrent();
  ClickSound();
}

void DrawingScreenEvents::RedoClickEvent() {
  if (!gameManager) return;
  Flags(*this).interactable = false;
  gameManager->RedoCurrent();
}

void DrawingScreenEvents::NextButtonClickEvent() {
  if (gameManager) gameManager->NextShape();
}

void DrawingScreenEvents::PreviousButtonClickEvent() {
  if (gameManager) gameManager->PreviousShape();
}

void DrawingScreenEvents::ToolClickEvent(Tool* tool) {
  if (!tool || !gameManager) return;
  gameManager->SelectTool(tool);
  CameraFlags::Of(gameObject().world()).panRunning = tool->feature == Tool::ToolFeature::Hand;
  ClickSound();
}

void DrawingScreenEvents::ToolContentClickEvent(ToolContent* content) {
  if (!content || !gameManager) return;
  gameManager->SelectToolContent(content);
  ClickSound();
}

void DrawingScreenEvents::ThicknessSizeEvent(ThicknessSize* thicknessSize) {
  // Strokes take the thickness as their width and stamps as their size.
  if (!thicknessSize || !gameManager || !gameManager->currentTool) return;
  const Tool::ToolFeature feature = gameManager->currentTool->feature;
  if (feature != Tool::ToolFeature::Line && feature != Tool::ToolFeature::Stamp) return;
  gameManager->currentThickness = thicknessSize;
  gameManager->ChangeThicknessSizeColor();
  ClickSound();
}

void DrawingScreenEvents::ShowTrashConfirmDialog() {
  if (!Flags(*this).clickDownOnDrawArea) Flags(*this).interactable = false;
  if (trashConfirmDialog) trashConfirmDialog->Show();
  ClickSound();
}

void DrawingScreenEvents::TrashConfirmDialogEvent(bool yes) {
  engine::Log::Info(yes ? "Trash Confirm Dialog : Yes button clicked"
                        : "Trash Confirm Dialog : No button clicked");
  if (yes) {
    if (gameManager) gameManager->CleanCurrentShapeScreen();
    // Out of the album and off the page for good, but never deleted: a parent finds it in the
    // kept drawings folder.
    const std::string name = ChosenPictureName(gameObject().world());
    if (!name.empty()) SetSavedPictureAside(SavedPicturesFolder(gameObject().world()), name);
    if (savedDrawing) savedDrawing->Hide();
  }
  if (trashConfirmDialog) trashConfirmDialog->Hide();
  Flags(*this).interactable = true;
  // The trash dialog's ad waits until the dialog has been answered and the answer carried out:
  // over the dialog it took the taps meant for its buttons.
  AskForAd(gameObject().world(), AdEvent::ON_SHOW_TRASH_DIALOG);
  AskForAd(gameObject().world(), AdEvent::ON_LOAD_GAME_SCENE);
  ClickSound();
}

void DrawingScreenEvents::OnPointerEnterDrawArea() {
  Flags(*this).pointerInDrawArea = true;
  if (gameManager) gameManager->ChangeCursorToCurrentSprite();
}

void DrawingScreenEvents::OnPointerExitDrawArea() {
  Flags(*this).pointerInDrawArea = false;
  if (gameManager) gameManager->ChangeCursorToArrow();
}

void DrawingScreenEvents::OnDrawAreaClickDown() {
  Flags(*this).clickDownOnDrawArea = true;
}
void DrawingScreenEvents::OnDrawAreaClickUp() {
  Flags(*this).clickDownOnDrawArea = false;
}
void DrawingScreenEvents::EnableGameManager() {
  Flags(*this).interactable = true;
}

void DrawingScreenEvents::DisableGameManager() {
  if (!Flags(*this).clickDownOnDrawArea) Flags(*this).interactable = false;
}

void DrawingScreenEvents::ResetZoom() {
  CameraZoom::ResetZoom(world());
}

void DrawingScreenEvents::LoadAlbumScene() {
  engine::World& world = gameObject().world();
  // The save is made at the end of this frame; the scene goes after it.
  if (pictureSaver)
    pictureSaver->SaveCurrent([&world](bool saved) {
      if (!saved) return;
      if (engine::GameObject* holder = world.FindWithTag(game::AppReviewManager::TAG))
        if (auto* review = holder->GetComponent<game::AppReviewManager>()) review->RequireRate();
    });
  UIEvents::LoadAlbumScene();
}

void DrawingScreenEvents::LoadFirstPageScene() {
  if (pictureSaver) pictureSaver->SaveCurrent();
  UIEvents::LoadFirstPageScene();
}

void DrawingScreenEvents::PrintClickEvent() {
  engine::Camera* camera = PageCamera(gameObject().world());
  const std::string name = ChosenPictureName(gameObject().world());
  if (!webPrint) return;
  if (!camera || name.empty()) {
    webPrint->PrintScreen();
    return;
  }
  ClickSound();
  // The page is rendered for the printer only once the gate is passed, so a child's tap on the
  // print button alone never sends anything out of the game. Without a printer nothing is
  // written at all: the grown-up is told so where the gate was.
  auto print = [this, target = engine::Ref<engine::Camera>(camera), name] {
    if (!target || !webPrint) return;
    if (!webPrint->CanPrint()) {
      webPrint->PrintScreen();
      return;
    }
    target->SetEnabled(true);
    StartCoroutine(PrintPage(target, name));
  };
  if (parentGate)
    parentGate->Ask(print);
  else
    print();
}

engine::Routine DrawingScreenEvents::PrintPage(engine::Ref<engine::Camera> camera,
                                               std::string name) {
  co_await engine::EndOfFrame();
  if (!camera || !webPrint) co_return;
  camera->SetEnabled(false);
  // Printed from a file of its own, so printing never touches the picture's saved drawing.
  const std::filesystem::path folder =
      SavedPicturesFolder(gameObject().world()) / WebPrint::PRINT_FOLDER;
  const auto file = SavedPicturePath(folder, webPrint->NextPrintName(name));
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  std::string error;
  if (!file || !WriteRenderTargetJpeg(*camera->targetTexture, *file, error)) {
    engine::Log::Error("Print: the page could not be written to " + folder.string() + ": " +
                       (file ? error : "the picture name cannot be a file name"));
    std::filesystem::remove(folder, made);  // only when empty
    webPrint->Tell(WebPrint::PRINT_FAILED);
    co_return;
  }
  webPrint->PrintFile(*file);
}

}  // namespace game::drawing
