#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// The blocks panel: the puzzle grid on its board, four answer slots below it, the block
/// pictures, the bursts and the sounds, with the BlocksActivityManager on its root.
engine::GameObject& BuildBlocksPanel(const PanelContext& context);

}  // namespace game
