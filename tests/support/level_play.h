#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/progress/activity_id.h"
#include "tests/support/layout_audit.h"
#include "tests/support/level_solvers.h"
#include "tests/support/right_moves.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

/// How the tests play one activity: its level solver and the right moves on the deal on show.
/// Each activity gives its own, in its tests' folder (`tests/game/activities/<name>/
/// level_play.cpp`), registered with a LevelPlayRegistration; FindLevelSolver and RightMovesNow
/// answer from the registered ones.
using RightMoves = std::vector<RightMove>;
/// One move that is wrong, made on the level at index `level` once it is dealt; it returns the
/// screen point around which the wrong-move cue shows, starting in the frame it returns.
struct WrongMove {
  int level = 0;
  engine::Vec2 (*make)(SceneHarness& harness) = nullptr;
};
/// For an activity whose right answer is followed by a pause: the right answer on show on the
/// level at index `level` once the puzzle takes taps, and how far the level has come (changes
/// with every right answer), for the check that a quick second tap is ignored.
struct QuickTap {
  int level = 0;
  engine::GameObject* (*rightAnswer)(SceneHarness& harness) = nullptr;
  int (*progress)(SceneHarness& harness) = nullptr;
};
struct LevelPlay {
  game::ActivityID id;
  LevelSolver solve;
  RightMoves (*rightMoves)(SceneHarness& harness);
  WrongMove wrongMove{};
  QuickTap quickTap{};
};

/// Registers an activity's level play for as long as it lives (at namespace scope: the test
/// program's whole run). An id registered twice is refused loudly.
class LevelPlayRegistration {
 public:
  explicit LevelPlayRegistration(const LevelPlay& play);
  ~LevelPlayRegistration();
  LevelPlayRegistration(const LevelPlayRegistration&) = delete;
  LevelPlayRegistration& operator=(const LevelPlayRegistration&) = delete;

 private:
  game::ActivityID _id;
};

/// The level plays registered, in the order they were.
std::vector<LevelPlay> RegisteredLevelPlays();

// What solvers, right moves and wrong moves share.

template <class Manager>
Manager* ExpectShown(SceneHarness& h);

/// A level play whose solver is handed the manager of the panel on show (a test failure when
/// there is none).
template <class Manager, void (*Solve)(SceneHarness&, Manager&)>
LevelPlay LevelPlayOf(game::ActivityID id, RightMoves (*rightMoves)(SceneHarness&),
                      WrongMove wrongMove = {}, QuickTap quickTap = {}) {
  return {id,
          [](SceneHarness& h) {
            if (Manager* manager = ExpectShown<Manager>(h)) Solve(h, *manager);
          },
          rightMoves, wrongMove, quickTap};
}

/// The manager of the panel on show, for a solver: a hidden panel is not found, and that fails
/// the test.
template <class Manager>
Manager* ExpectShown(SceneHarness& h) {
  auto* manager = h.world().FindObjectOfType<Manager>();
  EXPECT_NE(manager, nullptr) << "the activity's panel is not on show";
  return manager;
}

/// The manager of the panel on show, or nullptr (no right move then).
template <class Manager>
Manager* ShownNow(SceneHarness& h) {
  return h.world().FindObjectOfType<Manager>();
}

inline engine::Rect ScreenRectOn(SceneHarness& h, const engine::GameObject& object) {
  return ScreenRectOf(h.world(), object);
}

/// A tap on the target, when it is on show.
inline void AddTap(SceneHarness& h, RightMoves& moves, const engine::GameObject* target) {
  if (target && target->activeInHierarchy())
    moves.push_back({ScreenRectOn(h, *target), std::nullopt});
}

/// A drag of the piece onto the target, when the piece is on show.
inline void AddDrag(SceneHarness& h, RightMoves& moves, const engine::GameObject* piece,
                    const engine::GameObject* onto) {
  if (piece && onto && piece->activeInHierarchy())
    moves.push_back({ScreenRectOn(h, *piece), ScreenRectOn(h, *onto)});
}

/// A wrong drop: the piece a little way off its home, where nothing takes it. Returns where
/// the piece is then.
inline engine::Vec2 DropAside(SceneHarness& h, const engine::GameObject& piece) {
  const engine::Vec2 from = GrabPoint(h, piece).value_or(h.ScreenPointOf(piece));
  h.Drag(from, from + engine::Vec2{0, -40}, 8);
  return h.ScreenPointOf(piece);
}

}  // namespace testing_support
