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

namespace game::drawing {

class ConfirmDialog;
class GameManager;
class PictureSaver;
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
  /// Saves the picture shown when the child leaves the drawing screen; none outside it.
  engine::Ref<PictureSaver> pictureSaver;

  void UndoClickEvent();
  void RedoClickEvent();
  void NextButtonClickEvent();
  void PreviousButtonClickEvent();
  void ToolClickEvent(Tool* tool);
  void ToolContentClickEvent(ToolContent* content);
  void ThicknessSizeEvent(ThicknessSize* thicknessSize);
  void ShowTrashConfirmDialog();
  /// The trash dialog answered: yes empties the picture and moves its saved drawing aside into
  /// the kept drawings folder (the album then shows the line art), no keeps it.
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
  /// frame, before the scene goes, and a saved one asks for a rating.
  void LoadAlbumScene();
  void LoadGameScene();
  /// Leaves for the section's first page; from the drawing screen, a picture drawn on is saved
  /// first, as for the album.
  void LoadFirstPageScene();
  /// Prints the picture as it is on the page now.
  void PrintClickEvent();

 private:
  void ClickSound();
  engine::Routine PrintPage(engine::Ref<engine::Camera> camera, std::string name);
};

}  // namespace game::drawing
