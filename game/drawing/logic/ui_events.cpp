#include "game/drawing/logic/ui_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/drawing/logic/album.h"
#include "game/drawing/logic/audio_sources.h"
#include "game/drawing/logic/confirm_dialog.h"
#include "game/drawing/logic/drawing_flags.h"
#include "game/drawing/logic/drawing_scenes.h"
#include "game/drawing/logic/game_manager.h"
#include "game/drawing/logic/picture_saver.h"
#include "game/drawing/logic/saved_drawing.h"
#include "game/drawing/logic/scroll_slider.h"
#include "game/drawing/logic/shapes_manager.h"
#include "game/drawing/logic/tool.h"
#include "game/drawing/logic/web_print.h"
#include "game/drawing/utility/ads_manager.h"
#include "game/drawing/utility/camera_flags.h"
#include "game/drawing/utility/camera_zoom.h"
#include "game/drawing/utility/saved_picture.h"
#include "game/services/analytics/analytics.h"
#include "game/services/review/app_review_manager.h"

namespace Fernhollow::Brushvale::Logic {

namespace {
DrawingFlags& Flags(const engine::Component& c) {
  return DrawingFlags::Of(c.gameObject().world());
}

using AdEvent = Utility::AdPackage::AdEvent::Event;

void AskForAd(engine::World& world, AdEvent moment) {
  Utility::AdsManager::FindOrCreate(world).ShowAdvertisment(moment);
}

// The name of the chosen picture's instance, which names its saved file; empty without one.
std::string ChosenPictureName(engine::World& world) {
  const ShapesManager* shapes = ShapesManager::Instance(world);
  const engine::GameObject* instance = shapes ? shapes->CurrentInstance() : nullptr;
  return instance ? instance->name : std::string();
}
}  // namespace

// Plays through the kept effects source, and stays silent when the source or the clip is missing.
void UIEvents::ClickSound() {
  engine::AudioSource* effects = AudioSources::KeptSFX(gameObject().world());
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
  // Set on every tool change, so choosing any tool other than the hand also ends panning.
  Utility::CameraFlags::Of(gameObject().world()).panRunning =
      tool->feature == Tool::ToolFeature::Hand;
  ClickSound();
}

void UIEvents::ToolContentClickEvent(ToolContent* content) {
  if (!content || !gameManager) return;
  gameManager->SelectToolContent(content);
  ClickSound();
}

void UIEvents::ThicknessSizeEvent(ThicknessSize* thicknessSize) {
  // Strokes take the thickness as their width and stamps as their size.
  if (!thicknessSize || !gameManager || !gameManager->currentTool) return;
  const Tool::ToolFeature feature = gameManager->currentTool->feature;
  if (feature != Tool::ToolFeature::Line && feature != Tool::ToolFeature::Stamp) return;
  gameManager->currentThickness = thicknessSize;
  gameManager->ChangeThicknessSizeColor();
  ClickSound();
}

void UIEvents::ShowTrashConfirmDialog() {
  if (!Flags(*this).clickDownOnDrawArea) Flags(*this).interactable = false;
  if (trashConfirmDialog) trashConfirmDialog->Show();
  ClickSound();
}

void UIEvents::TrashConfirmDialogEvent(bool yes) {
  engine::Log::Info(yes ? "Trash Confirm Dialog : Yes button clicked"
                        : "Trash Confirm Dialog : No button clicked");
  if (yes) {
    if (gameManager) gameManager->CleanCurrentShapeScreen();
    // Out of the album and off the page for good, but never deleted: a parent finds it in the
    // kept drawings folder.
    const std::string name = ChosenPictureName(gameObject().world());
    if (!name.empty())
      Utility::SetSavedPictureAside(Utility::SavedPicturesFolder(gameObject().world()), name);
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

void UIEvents::OnPointerEnterDrawArea() {
  Flags(*this).pointerInDrawArea = true;
  if (gameManager) gameManager->ChangeCursorToCurrentSprite();
}

void UIEvents::OnPointerExitDrawArea() {
  Flags(*this).pointerInDrawArea = false;
  if (gameManager) gameManager->ChangeCursorToArrow();
}

// Marks a press as held until OnDrawAreaClickUp; in between, opening the trash dialog or calling
// DisableGameManager doesn't switch interactable off.
void UIEvents::OnDrawAreaClickDown() {
  Flags(*this).clickDownOnDrawArea = true;
}
void UIEvents::OnDrawAreaClickUp() {
  Flags(*this).clickDownOnDrawArea = false;
}
void UIEvents::EnableGameManager() {
  Flags(*this).interactable = true;
}

void UIEvents::DisableGameManager() {
  if (!Flags(*this).clickDownOnDrawArea) Flags(*this).interactable = false;
}

void UIEvents::ResetZoom() {
  Utility::CameraZoom::ResetZoom(world());
}

// Cell IDs count from 1 and the catalogue's index from 0, so cell 3 selects index 2 of the current
// category's list. The index must be set before LoadGameScene, which logs the name of the chosen
// picture.
void UIEvents::AlbumShapeEvent(TableShape* tableShape) {
  if (!tableShape) return;
  if (ShapesManager* shapes = ShapesManager::Instance(gameObject().world()))
    shapes->lastSelectedShape = tableShape->ID - 1;
  TableShape::selectedShape(gameObject().world()) = tableShape;
  ClickSound();
  LoadGameScene();
}

void UIEvents::BlankPageEvent() {
  ShapesManager* shapes = ShapesManager::Instance(gameObject().world());
  if (!shapes) return;
  for (std::size_t i = 0; i < shapes->shapes.size(); ++i) {
    const int entry = shapes->shapes[i];
    if (shapes->allShapes[static_cast<std::size_t>(entry)].category != Category::FREE_DRAW)
      continue;
    shapes->lastSelectedShape = static_cast<int>(i);
    LoadGameScene();
    return;
  }
}

void UIEvents::PointerButtonEvent(Pointer* pointer) {
  if (!pointer) return;
  if (scrollSlider && pointer->group) {
    // This call takes no page, so it comes while currentGroupIndex still names the old one.
    // GoToCurrentGroup then works from the new index.
    scrollSlider->DisableCurrentPointer();
    scrollSlider->currentGroupIndex = pointer->group->Index;
    scrollSlider->GoToCurrentGroup();
  }
  ClickSound();
}

void UIEvents::LoadAlbumScene() {
  engine::World& world = gameObject().world();
  // The save is made at the end of this frame; the scene goes after it.
  if (pictureSaver)
    pictureSaver->SaveCurrent([&world](bool saved) {
      if (!saved) return;
      if (engine::GameObject* holder = world.FindWithTag(game::AppReviewManager::TAG))
        if (auto* review = holder->GetComponent<game::AppReviewManager>()) review->RequireRate();
    });
  world.LoadScene(ALBUM_SCENE);
  ClickSound();
}

void UIEvents::LoadGameScene() {
  engine::World& world = gameObject().world();
  world.LoadScene(GAME_SCENE);
  ClickSound();
  game::Analytics::LogEvent(world, "GameLoaded", ChosenPictureName(world));
}

void UIEvents::LoadFirstPageScene() {
  if (pictureSaver) pictureSaver->SaveCurrent();
  gameObject().world().LoadScene(FIRST_PAGE_SCENE);
  ClickSound();
}

void UIEvents::PrintClickEvent() {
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

engine::Routine UIEvents::PrintPage(engine::Ref<engine::Camera> camera, std::string name) {
  co_await engine::EndOfFrame();
  if (!camera || !webPrint) co_return;
  camera->SetEnabled(false);
  // Printed from a file of its own, so printing never touches the picture's saved drawing.
  const std::filesystem::path folder =
      Utility::SavedPicturesFolder(gameObject().world()) / WebPrint::PRINT_FOLDER;
  const auto file = Utility::SavedPicturePath(folder, webPrint->NextPrintName(name));
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  std::string error;
  if (!file || !Utility::WriteRenderTargetJpeg(*camera->targetTexture, *file, error)) {
    engine::Log::Error("Print: the page could not be written to " + folder.string() + ": " +
                       (file ? error : "the picture name cannot be a file name"));
    std::filesystem::remove(folder, made);  // only when empty
    webPrint->Tell(WebPrint::PRINT_FAILED);
    co_return;
  }
  webPrint->PrintFile(*file);
}

}  // namespace Fernhollow::Brushvale::Logic
