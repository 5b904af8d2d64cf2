#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the crossword's panel, hidden, under the play scene's canvas: the 6 x 6 letter grid on
/// its board (which also catches touches between the letters), the word labels beside it, the
/// finger trail, the "like" bursts and the panel's star bar, with the CrosswordManager on the
/// root (tagged "CrosswordCanvas"). Laid out for the 1280 x 768 reference screen.
engine::GameObject& BuildCrosswordPanel(const PanelContext& context);

}  // namespace game
