#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace game {

/// One number tile of the maze: shows its number with one or two digit pictures (its first and
/// second child) and reports a tap to the maze.
class MazeNumber : public engine::Component {
 public:
  /// Receiver of the taps: a component implementing MathMazeCallbacks (the maze's manager).
  engine::Ref<engine::Component> mathMazeCallbacks;

  void Awake() override;

  /// Shows the number: below 10 one digit picture (path + number) and the second digit hidden,
  /// from 10 on the tens and the units (path + digit each).
  void Set(const std::string& path, int number, int row, int col);
  /// Bound to a tap on the tile.
  void OnNumberClicked();

  int GetRow() const { return _row; }
  int GetCol() const { return _col; }
  int GetNumber() const { return _number; }
  bool IsPartOfMaze() const { return _isPartOfMaze; }
  void SetIsPartOfMaze(bool res) { _isPartOfMaze = res; }

  engine::Image* LeftDigit() const { return _leftDigit.Get(); }
  engine::Image* RightDigit() const { return _rightDigit.Get(); }

 private:
  /// The digit images are the tile's first and second child.
  void FindDigits();

  engine::Ref<engine::Image> _leftDigit, _rightDigit;
  int _row = 0;
  int _col = 0;
  int _number = 0;
  bool _isPartOfMaze = false;
};

}  // namespace game
