#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// Builds the find-the-odd-one panel: the activity object and, on it, the grid the groups of
/// pictures stand in.
engine::GameObject& BuildFindTheOddPanel(const PanelContext& context);

}  // namespace game
