#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct PanelContext;

/// The sums panel: the two quiz squares with a plus between them, the answer squares below,
/// the bursts and the sounds, with the SumActivitManager on its root.
engine::GameObject& BuildSumsPanel(const PanelContext& context);

}  // namespace game
