#include "scenes/puzzle/play_scene.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/back_key_handler.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/play_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/progress/data_manager.h"
#include "game/core/registry/activity_registry.h"
#include "scenes/puzzle/play_shell.h"

namespace scenes {

namespace {
constexpr engine::Color BACKGROUND = engine::Color::Rgb(0xE8F6D8);
}  // namespace

void BuildPlayScene(engine::World& world) {
  BuildPlaySceneWith(world, game::PlayableActivities());
}

PlayShell BuildPlaySceneWith(engine::World& world,
                             std::span<const game::ActivityDescriptor> entries) {
  namespace ui = engine::ui_build;
  // Asked before the scene brings its own copy of the record owner: the run's kept one knows the
  // choice once the run's first scene has started.
  const game::DataManager* progress = game::DataManager::Find(world);
  const bool choiceKnown = progress && progress->data.initialized;
  // The shell names the next level's pictures ahead of the win dialog's buttons.
  game::DeclareLevelPicturesOf(world, entries);
  ui::AddCamera(world, BACKGROUND);
  // Every canvas of the scene lies in the camera's space, so the panels' pieces, the hint hand
  // and the dialogs' particles share world units and draw in sorting order.
  engine::Camera* camera = engine::Camera::main(world);
  ui::AddBackdrop(world, "Backdrop", -10, "UI/background_garden", camera);
  engine::Canvas& panels = AddPlayCanvas(world, "ActivityPanels", 0, camera);

  PlayShell shell = BuildPlayShell(world, {.camera = camera});
  // The back key pauses the level, as the pause button does (refused while a dialog is open).
  shell.dialogManager->gameObject().AddComponent<game::BackKeyHandler>().onBack =
      engine::ui_build::Bind(*shell.dialogManager, &game::DialogManager::ShowPauseDialog);
  // Only one panel shows at a time, so they share the shell's star bar.
  const engine::Ref<game::StarsManager> starBar = shell.starsManager;
  const game::PanelContext context{
      world, panels.transform(), *shell.dialogManager,
      [starBar](engine::Transform&) -> game::StarsManager& { return *starBar; }};
  for (const game::ActivityDescriptor& entry : entries) {
    // Only the chosen activity's panel is built when the choice is known: the others would stay
    // hidden for the whole visit, and building them (decoding their boards and frames) made the
    // level button's tap a long frame. A play scene that opens the run, before the record is
    // read, builds them all and the play manager shows the chosen one.
    if (choiceKnown && entry.id != progress->data.activeActivityID) continue;
    engine::GameObject& panel = entry.buildPanel(context);
    panel.SetActive(false);
    shell.playManager->_activities.push_back({entry.id, &panel});
  }
  return shell;
}

}  // namespace scenes
