#pragma once

#include <string>
#include <vector>

#include "game/core/play/panel_context.h"

namespace game {

class ActivityData;

/// Builds the spot-the-difference panel, hidden: its DiffCanvasManager on the root, its own
/// star bar, and one hidden level object per level of the level table, each with its two
/// pictures side by side, their paired hotspots, the trail templates, the like particles and
/// the score row. A missing or bad table leaves the panel without levels (one log line).
engine::GameObject& BuildDiffPanel(const PanelContext& context);

/// The pictures level `level` of the activity shows (a LevelPictures), worked out from the
/// same tables and record as its build.
std::vector<std::string> DiffLevelPictures(engine::World& world, const ActivityData& record,
                                           int level);

}  // namespace game
