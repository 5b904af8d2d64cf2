#pragma once

#include "engine/core/component.h"

namespace game::drawing {

/// Asks the drawing section's ad layer for the ad of the scene that starts: the album's, or,
/// on the drawing screen, first no banner and then the drawing screen's. Its banner goes when
/// the scene does.
class SceneStartup : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game::drawing
