#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

class ParentGate;

/// Adds the parent's gate, hidden, to the scene being built: a canvas above every canvas of
/// the game (the ads' own lie higher still) with a shade that keeps taps from what lies behind
/// and a card with the grown-ups' instruction, the hold button with its progress bar and a
/// close button. It covers the whole screen of any shape.
ParentGate& BuildParentGate(engine::World& world);

}  // namespace game
