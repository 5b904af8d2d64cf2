#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the vertical strip puzzle's panel, hidden, under the play scene's canvas: the row of
/// strips and the star bar, with the VerticalPuzzleManager on the panel's root, which it
/// returns.
engine::GameObject& BuildVerticalPuzzlePanel(const PanelContext& context);

}  // namespace game
