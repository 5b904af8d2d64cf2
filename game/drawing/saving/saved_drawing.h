#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game::drawing {

/// Shows the picture on the drawing screen as it was last saved, under what is drawn on it now:
/// after a save the live strokes of the picture go, and this image stands for them. It follows
/// the chosen picture and reads the file again each time the picture is shown.
class SavedDrawing : public engine::Component {
 public:
  static constexpr const char* IMAGE_NAME = "SavedDrawing";
  /// Between the picture's parts (below 0) and the first stroke (1).
  static constexpr int SORTING_ORDER = 0;

  void Update() override;
  /// Reads the chosen picture's file again (it may have been written since).
  void Reload();
  /// The trash: the saved drawing is no longer shown (the file stays).
  void Hide();

 private:
  engine::Ref<engine::GameObject> _shownOn;  // the picture instance it was loaded for
};

}  // namespace game::drawing
