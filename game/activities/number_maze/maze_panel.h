#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the number maze's panel, hidden, under the play scene's canvas: the maze's grid, the
/// templates of its character, goal and number cells, the bursts of a right tap, its sounds and
/// the panel's star bar, with the MathMazeManager on the panel's root, which it returns.
engine::GameObject& BuildMathMazePanel(const PanelContext& context);

}  // namespace game
