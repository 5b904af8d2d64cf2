#include "game/core/menus/levels_page.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/play/level_pictures.h"
#include "game/core/progress/data_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

void Show(engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

engine::GameObject* LevelsPage::Button(int index) const {
  if (index < 0 || index >= transform().childCount()) return nullptr;
  return &transform().GetChild(index).gameObject();
}

// Only the upper end of `part` is checked, so pass one of the header's child indexes. A button
// without that child gives nullptr, which Show and the callers here skip.
engine::GameObject* LevelsPage::ButtonPart(int index, int part) const {
  engine::GameObject* button = Button(index);
  if (!button || part >= button->transform().childCount()) return nullptr;
  return &button->transform().GetChild(part).gameObject();
}

void LevelsPage::SetLevels(int count, int page, SoundsPlayer* soundsPlayer) {
  _soundsPlayer = soundsPlayer;
  _page = page;
  _dataManager = DataManager::Find(world());
  const ActivityData* record =
      _dataManager ? &_dataManager->data.GetActivityData(_dataManager->data.activeActivityID)
                   : nullptr;
  const int completed = record ? static_cast<int>(record->levelsData.levelsData.size()) : 0;

  const int buttons = transform().childCount();
  for (int i = 0; i < buttons; ++i) {
    engine::GameObject& button = transform().GetChild(i).gameObject();
    button.SetActive(i < count);
    if (i >= count) continue;
    const int level = ActivityLevelPanel::LEVELS_PER_PAGE * page + i;
    if (engine::GameObject* label = ButtonPart(i, LEVEL_TEXT))
      if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(level + 1);

    const LevelData* done = level < completed
                                ? &record->levelsData.levelsData[static_cast<std::size_t>(level)]
                                : nullptr;
    const bool open = done && done->played;
    engine::GameObject* starsPart = ButtonPart(i, STARS_IMAGE);
    if (auto* stars = starsPart ? starsPart->GetComponent<engine::Image>() : nullptr) {
      if (open)
        stars->sprite = engine::Resources::LoadSprite(
            world(), std::string(STARS_PICTURE) + std::to_string(done->starsCollected));
      // Only completed levels show stars; a missing picture leaves the place empty.
      starsPart->SetActive(open && stars->sprite);
    }
    Show(ButtonPart(i, LOCK), !open);
    Show(ButtonPart(i, CURRENT_MARKER), false);

    if (auto* click = button.GetComponent<engine::Button>()) {
      click->onClick.RemoveAllListeners();
      click->onClick.AddListener([page = engine::Ref<LevelsPage>(this), level] {
        if (page) page->OnLevelClicked(level);
      });
    }
  }
}

void LevelsPage::SetCurrentLevel(int index) {
  Show(ButtonPart(index, CURRENT_MARKER), true);
  Show(ButtonPart(index, LOCK), false);
  // The marked level is the one a child taps nearly every time, and its button opens the play
  // scene in the frame of the tap: its pictures are decoded while the child finds it.
  PrefetchLevel(ActivityLevelPanel::LEVELS_PER_PAGE * _page + index);
}

void LevelsPage::PrefetchLevel(int level) {
  if (!_dataManager) return;
  const GameData& data = _dataManager->data;
  PrefetchLevelPictures(world(), data.activeActivityID, data.GetActivityData(data.activeActivityID),
                        level);
}

void LevelsPage::OnLevelClicked(int level) {
  const engine::GameObject* lock = ButtonPart(level % ActivityLevelPanel::LEVELS_PER_PAGE, LOCK);
  if (lock && !lock->activeSelf() && _dataManager) {
    GameData& data = _dataManager->data;
    data.GetActivityData(data.activeActivityID).currentLevel = level;
    // Another level than the marked one: its pictures decode while the play scene builds the
    // rest, and the build waits only for what is still decoding.
    PrefetchLevel(level);
    world().LoadScene(PLAY_SCENE);
  }
  if (SoundsPlayer* sounds = _soundsPlayer.Get()) sounds->PlayClickHeavy();
}

}  // namespace game
