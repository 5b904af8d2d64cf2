#include "game/activities/square_puzzle/square_puzzle_panel.h"

#include "game/activities/square_puzzle/square_puzzle_rules.h"

namespace game {

std::vector<std::string> SquarePuzzleLevelPictures(engine::World&, const ActivityData&, int level) {
  std::vector<std::string> pictures;
  for (int piece = 0; piece < SquarePuzzlePieces(level); ++piece)
    pictures.push_back(SquarePiecePath(level, piece));
  pictures.push_back(SquareWholePath(level));
  return pictures;
}

}  // namespace game
