#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/core/progress/activity_id.h"

namespace testing_support {

class SceneHarness;

/// One move that counts as right on the deal on show, as the level solvers make it: a tap
/// anywhere on `from`, or a drag from `from` dropped on `to`. Rects are on the screen, in
/// pixels (origin top-left, y down).
struct RightMove {
  engine::Rect from;
  std::optional<engine::Rect> to;  // none: a tap
};

/// The right moves on the deal on show now, read from the activity manager's public state the
/// way its level solver reads it (registered by its level play, tests/support/level_play.h);
/// empty when no move is right (a deal on its way, a won level) or none is registered.
std::vector<RightMove> RightMovesNow(SceneHarness& harness, game::ActivityID id);

}  // namespace testing_support
