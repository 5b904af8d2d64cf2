#include "game/activities/number_maze/maze_number.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/ui/image.h"
#include "game/activities/number_maze/math_maze_callbacks.h"

namespace game {

namespace {

engine::Image* ImageOfChild(const engine::Transform& tile, int index) {
  // A tile with too few children yields null, which Show skips.
  if (index >= tile.childCount()) return nullptr;
  return tile.GetChild(index).gameObject().GetComponent<engine::Image>();
}

void Show(engine::Image* digit, const std::string& path, int value) {
  if (!digit) return;
  digit->gameObject().SetActive(true);
  digit->sprite =
      engine::Resources::LoadSprite(digit->gameObject().world(), path + std::to_string(value));
}

}  // namespace

void MazeNumber::Awake() {
  FindDigits();
}

void MazeNumber::FindDigits() {
  _leftDigit = ImageOfChild(transform(), 0);
  _rightDigit = ImageOfChild(transform(), 1);
}

void MazeNumber::Set(const std::string& path, int number, int row, int col) {
  _row = row;
  _col = col;
  _number = number;
  if (number < 10) {
    Show(_leftDigit.Get(), path, number);
    // Hidden rather than blank, so the tile's layout centres the single digit.
    if (engine::Image* right = _rightDigit.Get()) right->gameObject().SetActive(false);
    return;
  }
  // For 12 the left picture is path + "1" and the right path + "2"; Show also reactivates a right
  // digit hidden earlier.
  Show(_leftDigit.Get(), path, number / 10);
  Show(_rightDigit.Get(), path, number % 10);
}

void MazeNumber::OnNumberClicked() {
  // The cast gives null for an unset receiver or one without the interface, and the tap is
  // dropped.
  if (auto* receiver = dynamic_cast<MathMazeCallbacks*>(mathMazeCallbacks.Get()))
    receiver->OnMazeNumberClicked(*this);
}

}  // namespace game
