#pragma once

namespace game {

class MazeNumber;

/// Hears the taps on the number tiles of a maze.
class MathMazeCallbacks {
 public:
  virtual ~MathMazeCallbacks() = default;
  virtual void OnMazeNumberClicked(MazeNumber& mazeNumber) = 0;
};

}  // namespace game
