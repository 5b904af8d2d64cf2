#include "tests/support/level_play.h"

#include <stdexcept>
#include <string>

namespace testing_support {
namespace {

std::vector<LevelPlay>& Registered() {
  static std::vector<LevelPlay> registered;
  return registered;
}

const LevelPlay* Find(game::ActivityID id) {
  for (const LevelPlay& play : Registered())
    if (play.id == id) return &play;
  return nullptr;
}

}  // namespace

LevelPlayRegistration::LevelPlayRegistration(const LevelPlay& play) : _id(play.id) {
  if (Find(play.id))
    throw std::logic_error("a level play for activity " +
                           std::to_string(static_cast<int>(play.id)) + " is already registered");
  Registered().push_back(play);
}

LevelPlayRegistration::~LevelPlayRegistration() {
  std::erase_if(Registered(), [this](const LevelPlay& play) { return play.id == _id; });
}

std::vector<LevelPlay> RegisteredLevelPlays() {
  return Registered();
}

LevelSolver FindLevelSolver(game::ActivityID id) {
  const LevelPlay* play = Find(id);
  return play ? play->solve : nullptr;
}

std::vector<RightMove> RightMovesNow(SceneHarness& harness, game::ActivityID id) {
  const LevelPlay* play = Find(id);
  return play && play->rightMoves ? play->rightMoves(harness) : std::vector<RightMove>{};
}

}  // namespace testing_support
