#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds shadow match's panel, hidden, under the play scene's canvas: the row of pictures above
/// the row of shadows, the piece templates, the bursts and sounds of a match and the panel's
/// star bar, with the ShadowActivityManager on the panel's root, which it returns.
engine::GameObject& BuildShadowPanel(const PanelContext& context);

}  // namespace game
