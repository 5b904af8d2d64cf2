#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class DragPiece;

/// One tray slot of the square puzzle: it shows a piece of the picture, which the child drags
/// over the board (through the DragPiece beside it). While held it grows a little and draws
/// above the other slots; it always goes back to its slot unless a cell takes it.
class ChoiceImageHandler : public engine::Component {
 public:
  static constexpr float HELD_SCALE = 1.2f;
  static constexpr float GROW_SECONDS = 1.0f;
  static constexpr float SHRINK_SECONDS = 0.3f;
  static constexpr int HELD_SORTING_ORDER = 5;

  /// The piece the slot shows this level: it belongs in the board cell of the same child index.
  int index = 0;
  /// Set once the piece has touched any board cell, right or wrong; cleared at each level.
  /// It only steers which piece the hint shows.
  bool Placed = false;
  /// Called on every move of a drag.
  std::function<void()> OnImageDragged;

  void Awake() override;

  /// Shows the picture at the resource path, at its normal size.
  void SetImage(const std::string& path);
  DragPiece* piece() const;
};

}  // namespace game
