#pragma once

#include "engine/core/component.h"

namespace engine {

/// Keeps its object's rect over the whole screen, reaching past its canvas's edges when the
/// canvas keeps to the layout area: a dialog's shade dims the letterbox bars and the reserved
/// strips as well, and takes the taps there too. Follows the screen as it changes.
class CoverScreen : public Component {
 public:
  void OnEnable() override { Cover(); }
  void LateUpdate() override { Cover(); }
  /// Places the rect over the screen now.
  void Cover();
};

}  // namespace engine
