#include "game/core/menus/select_activity_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/menus/levels_page.h"
#include "game/core/progress/data_manager.h"
#include "game/core/sound/sounds_player.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/event_strings.h"

namespace game {

void SelectActivityManager::Start() {
  _dataManager = DataManager::Find(world());
  gameObject().SetActive(true);  // the menu opens on the tiles
}

void SelectActivityManager::OnActivitySelected(int activityID) {
  // A tap can arrive in the scene's first frame, before this component started.
  if (!_dataManager) _dataManager = DataManager::Find(world());
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayClickHeavy();
  const auto id = static_cast<ActivityID>(activityID);
  if (_dataManager) _dataManager->data.activeActivityID = id;
  gameObject().SetActive(false);
  if (engine::Canvas* levels = levelsCanvas.Get()) levels->gameObject().SetActive(true);
  if (ActivityLevelPanel* panel = activityLevelPanel.Get()) panel->SetLevelsPages();
  // The play scene's own pictures are decoded while the child picks a level; the level's
  // pictures once it is picked.
  world().PrepareScene(LevelsPage::PLAY_SCENE);
  Analytics::LogEvent(world(), EventStrings::FLOW, ActivityIDName(id));
  if (_dataManager) _dataManager->data.showNewBadgesv2 = false;
}

}  // namespace game
