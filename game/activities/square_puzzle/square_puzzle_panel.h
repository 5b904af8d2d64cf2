#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the square puzzle's panel, hidden, under the play scene's canvas: the 3 by 3 and the
/// 4 by 4 board, each with its tray of draggable pieces, the like bursts and the star bar, with
/// the SquarePuzzleManager on the panel's root, which it returns.
engine::GameObject& BuildSquarePuzzlePanel(const PanelContext& context);

}  // namespace game
