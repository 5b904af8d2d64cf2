#pragma once

#include <functional>
#include <map>

#include "engine/core/world.h"

namespace game {

/// Random deals of levels drawn before the levels are built, so that the pictures they show can
/// be named, and decoded, ahead: the build of a level takes the deal drawn for it, or draws a
/// fresh one when none was. `Deal` is a type of the activity's own, one table of it per run.
template <class Deal>
class DealsAhead {
 public:
  static DealsAhead& Of(engine::World& world) { return world.RunState<DealsAhead>(); }

  /// The deal the next build of `level` takes, drawn now when there is none yet.
  const Deal& Plan(int level, const std::function<Deal()>& draw) {
    auto [entry, fresh] = _ahead.try_emplace(level);
    if (fresh) entry->second = draw();
    return entry->second;
  }
  /// The deal drawn ahead for `level`, which is used up, or a fresh one.
  Deal Take(int level, const std::function<Deal()>& draw) {
    auto node = _ahead.extract(level);
    return node ? std::move(node.mapped()) : draw();
  }

 private:
  std::map<int, Deal> _ahead;
};

}  // namespace game
