#pragma once

namespace game::drawing {

/// How many colours the colour tools offer, one content button each.
constexpr int PALETTE_SIZE = 12;

}  // namespace game::drawing
