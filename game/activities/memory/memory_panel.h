#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the memory cards' panel, hidden, under the play scene's canvas: the three card
/// layouts, the bursts of found and wrong pairs and the panel's star bar, with the
/// MemmoryGameManager on the panel's root, which it returns.
engine::GameObject& BuildMemoryPanel(const PanelContext& context);

}  // namespace game
