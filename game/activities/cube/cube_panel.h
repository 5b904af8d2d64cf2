#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds cube faces' panel, hidden, under the play scene's canvas: the cube with its three
/// faces, the row of three tiles with their pieces, the bursts and sound of a finished face and
/// the panel's star bar, with the CubeActivityManager on the panel's root, which it returns.
engine::GameObject& BuildCubePanel(const PanelContext& context);

}  // namespace game
