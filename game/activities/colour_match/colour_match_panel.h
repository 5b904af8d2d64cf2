#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the colour-match panel: the activity and its two rows of pictures.
engine::GameObject& BuildColourMatchPanel(const PanelContext& context);

}  // namespace game
