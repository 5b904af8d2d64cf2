#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace game {

class PlayPanelManager;

/// One picture of a group, on a card: a tap on its button tells the panel whether the odd one
/// was hit.
class ImageData : public engine::Component {
 public:
  bool isOdd = false;
  engine::Ref<PlayPanelManager> playPanel;
  /// The image showing the family's picture (on the picture's card).
  engine::Ref<engine::Image> picture;

  void Start() override;
  void OnButtonClick();
};

}  // namespace game
