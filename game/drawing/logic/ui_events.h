#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {
class ParentGate;
}  // namespace game

namespace Fernhollow::Brushvale::Logic {

class ConfirmDialog;
class GameManager;
class Pointer;
class SavedDrawing;
class ScrollSlider;
class TableShape;
class Tool;
class WebPrint;
class ToolContent;
class ThicknessSize;

/// What the drawing screen's buttons and the draw area's pointer events do.
class UIEvents : public engine::Component {
 public:
  engine::AudioClipPtr clickEventClip;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ConfirmDialog> trashConfirmDialog;
  engine::Ref<ScrollSlider> scrollSlider;  // the album's pages
  engine::Ref<WebPrint> webPrint;
  /// Printing leaves the game for the system's printer: a grown-up passes this first.
  engine::Ref<game::ParentGate> parentGate;
  engine::Ref<SavedDrawing> savedDrawing;

  void UndoClickEvent();
  void RedoClickEvent();
  void NextButtonClickEvent();
  void PreviousButtonClickEvent();
  void ToolClickEvent(Tool* tool);
  void ToolContentClickEvent(ToolContent* content);
  void ThicknessSizeEvent(ThicknessSize* thicknessSize);
  void ShowTrashConfirmDialog();
  /// The trash dialog answered: yes empties the picture, no keeps it.
  void TrashConfirmDialogEvent(bool yes);
  void OnPointerEnterDrawArea();
  void OnPointerExitDrawArea();
  void OnDrawAreaClickDown();
  void OnDrawAreaClickUp();
  void EnableGameManager();
  void DisableGameManager();
  void ResetZoom();

  /// An album cell pressed: the drawing screen opens on its picture.
  void AlbumShapeEvent(TableShape* tableShape);
  /// The first page's palette pressed: the drawing screen opens on the blank page.
  void BlankPageEvent();
  /// An album page dot pressed: the album moves to its page.
  void PointerButtonEvent(Pointer* pointer);
  /// Leaves the drawing for the album; a picture drawn on is saved first, at the end of this
  /// frame, before the scene goes.
  void LoadAlbumScene();
  void LoadGameScene();
  void LoadFirstPageScene();
  /// Prints the picture as it is on the page now.
  void PrintClickEvent();

 private:
  void ClickSound();
  /// The camera tagged "RenderTextureCamera" with its render texture, or null.
  engine::Camera* PageCamera() const;
  engine::Routine SaveForAlbum(engine::Ref<engine::Camera> camera, std::string name);
  engine::Routine PrintPage(engine::Ref<engine::Camera> camera, std::string name);
};

}  // namespace Fernhollow::Brushvale::Logic
