#pragma once

namespace game {

/// What the play scene's dialogs may do to the activity on the panel they cover.
class IActivityLifeCycle {
 public:
  virtual ~IActivityLifeCycle() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  /// Clears the level and builds it again from its start.
  virtual void Reset() = 0;
};

}  // namespace game
