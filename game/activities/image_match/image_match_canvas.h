#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "game/activities/kit/activity_manager.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadPanelHandler;
class ObjectHandler;

/// Runs a level of image match: pairs of pictures scattered over the play area, which the
/// child drags into the machine two at a time until none is left. In level 0 the hint hand
/// first puts one pair in by itself, to show how.
class ImageMatchCanvas : public ActivityManager {
 public:
  ImageMatchCanvas() : ActivityManager(ActivityID::IMAGE_MATCH) {}

  static constexpr float WIN_DIALOG_DELAY = 1.0f;
  static constexpr float TUTORIAL_MOVE_SECONDS = 2.0f;  // each picture of the demonstration

  // Set in the scene.
  /// A picture: UI image with a canvas of its own, DragPiece and ObjectHandler.
  engine::Prefab objectTemplate;
  /// The play area; the pictures are its children, placed from its top-left corner.
  engine::Ref<engine::GameObject> objectsPanel;
  engine::Ref<LoadPanelHandler> loadPanelHandler;

  /// The contract's start, then the demonstration when the level is the first.
  void Start() override;
  /// The level `currentLevel` with the next names of the table.
  void BuildLevel() override;
  /// The pictures laid out again with the same names, the machine emptied, full time.
  void Reset() override;

  void ClearObjects();
  void SetObjects();
  void CreateObject(int index, int sortingLayerIndex, float size);
  void DisableObjectsDrag();
  void EnableObjectsDrag();
  void PlayToturial();
  /// Every pair is gone: the win dialog.
  void AdvanceLevel();

  const std::vector<std::string>& words() const { return _words; }
  /// The pictures in the play area (not those inside the machine).
  std::vector<ObjectHandler*> Pictures() const;

 private:
  void LayOut();
  /// Packs the pictures of `_words` into `_packed`, unless they are there already.
  void PackPictures(int pixels);
  /// Screen pixels across the largest a picture of `side` canvas units is drawn.
  int PixelsPerPicture(const engine::GameObject& panel, float side) const;
  /// Moves the picture into the machine as the demonstration does, led by the hint hand.
  void MoveIntoMachine(ObjectHandler& picture, std::function<void()> then);
  void OnFirstCompleted(ObjectHandler& first, ObjectHandler& twin);
  void OnSecondCompleted(ObjectHandler& twin);

  std::vector<std::string> _words;
  /// The pictures of `_words` by name, on one texture of `_packedPixels` a picture.
  std::map<std::string, engine::SpritePtr> _packed;
  int _packedPixels = 0;
};

}  // namespace game
