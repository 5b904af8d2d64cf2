#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_events.h"

namespace game::drawing {

/// The drawing section's logo splash: shown when the section is first entered in a run, for
/// `sleepTime` seconds or until the first tap on it, then the scene `nextSceneName` is loaded or,
/// without one, the splash goes and leaves its scene to the child.
class Logo : public engine::Component, public engine::IPointerDownHandler {
 public:
  float sleepTime = 5;
  std::string nextSceneName;

  void Awake() override;
  void Start() override;
  void LoadScene();
  /// A tap ends the splash at once: a child who taps wants the page, not to wait.
  void OnPointerDown(const engine::PointerEventData& eventData) override;

 private:
  engine::Routine LoadSceneLater();
};

}  // namespace game::drawing
