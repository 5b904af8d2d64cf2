#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Fernhollow::Brushvale::Logic {

class GameManager;
class Tool;
class ToolContent;
class ThicknessSize;

/// What the drawing screen's buttons and the draw area's pointer events do.
class UIEvents : public engine::Component {
 public:
  engine::AudioClipPtr clickEventClip;
  engine::Ref<engine::AudioSource> effects;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::GameObject> trashConfirmDialog;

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

 private:
  void ClickSound();
};

}  // namespace Fernhollow::Brushvale::Logic
