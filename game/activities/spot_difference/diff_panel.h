#pragma once

#include "game/activities/activity_panel.h"

namespace game {

/// Builds the spot-the-difference panel, hidden: its DiffCanvasManager on the root, its own
/// star bar, and one hidden level object per level of the level table, each with its two
/// pictures side by side, their paired hotspots, the trail templates, the like particles and
/// the score row. A missing or bad table leaves the panel without levels (one log line).
engine::GameObject& BuildDiffPanel(const PanelContext& context);

}  // namespace game
