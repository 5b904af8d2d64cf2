#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace game::drawing {

class GameManager;

/// The camera tagged "RenderTextureCamera" with its render texture (it frames the page), or
/// null.
engine::Camera* PageCamera(engine::World& world);

/// Keeps the drawing screen's work: the picture shown is saved as its JPEG whenever the child
/// leaves it (for the album, for the section's first page, for another picture, or when the
/// game ends), so only the picture on screen ever holds work that is not on the disk.
class PictureSaver : public engine::Component {
 public:
  engine::Ref<GameManager> gameManager;

  /// When the picture shown holds a change (a stroke, stamp or fill not undone) since it was
  /// last saved or emptied: turns the page camera on for this frame, saves the picture at its
  /// end and then runs `then` with whether the file was written. A saved picture's live
  /// drawing is cleared, the file stands for it; a failed save keeps it. False, and `then`
  /// never runs, when there was nothing to save or a save is already on its way.
  bool SaveCurrent(std::function<void(bool saved)> then = {});
  bool saving() const { return _saving; }

  void OnApplicationQuit() override;

 private:
  engine::Routine Save(engine::Ref<engine::Camera> camera, std::string name,
                       std::function<void(bool saved)> then);
  bool _saving = false;
};

}  // namespace game::drawing
