#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/drawing/screens/ui_events.h"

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
class SavedDrawing;
class Tool;
class WebPrint;
class ToolContent;
class ThicknessSize;

/// What the drawing screen's buttons and the draw area's pointer events do.
class DrawingScreenEvents : public UIEvents {
 public:
  engine::Ref<GameManager> gameManager;
  engine::Ref<ConfirmDialog> trashConfirmDialog;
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

  /// Leaves the drawing for the album; a picture drawn on is saved first, at the end of this
  /// frame, before the scene goes, and a saved one asks for a rating.
  void LoadAlbumScene() override;
  /// Leaves for the section's first page; a picture drawn on is saved first, as for the album.
  void LoadFirstPageScene() override;
  /// Prints the picture as it is on the page now.
  void PrintClickEvent();

 private:
  engine::Routine PrintPage(engine::Ref<engine::Camera> camera, std::string name);
};

}  // namespace game::drawing
