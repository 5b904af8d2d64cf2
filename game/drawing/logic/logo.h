#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Fernhollow::Brushvale::Logic {

/// The drawing section's logo splash: shown when the section is first entered in a run, for
/// `sleepTime` seconds, then the scene `nextSceneName` is loaded or, without one, the splash
/// goes and leaves its scene to the child.
class Logo : public engine::Component {
 public:
  float sleepTime = 5;
  std::string nextSceneName;

  void Awake() override;
  void Start() override;
  void LoadScene();

 private:
  engine::Routine LoadSceneLater();
};

}  // namespace Fernhollow::Brushvale::Logic
