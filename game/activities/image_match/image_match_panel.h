#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the image-match panel: the play area the pictures are scattered over and the machine
/// beside it.
engine::GameObject& BuildImageMatchPanel(const PanelContext& context);

}  // namespace game
