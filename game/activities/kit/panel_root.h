#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_builders.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/panel_context.h"
#include "game/core/play/stars_manager.h"

namespace game {

/// The start of every panel builder: the panel's root object covering the play canvas, hidden
/// until the play scene shows it, carrying the activity's manager with its star timer and dialog
/// coordinator set. The builder adds the activity's pieces under `manager.transform()` and
/// returns `manager.gameObject()`.
template <class Manager>
Manager& BuildPanelRoot(const PanelContext& context, const std::string& name) {
  engine::GameObject& root = engine::ui_build::Fill(context.world, name, context.parent);
  root.SetActive(false);
  Manager& manager = root.AddComponent<Manager>();
  manager.contract.dialogManager = &context.dialogManager;
  manager.contract.starsManager = &context.makeStarBar(root.transform());
  return manager;
}

}  // namespace game
