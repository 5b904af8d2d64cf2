#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class DataManager;
class SoundsPlayer;

/// One page of up to ten level buttons. Each button child holds, by child index: 1 the level
/// number, 2 the image of the level's stars, 3 the current-level marker, 4 the lock.
class LevelsPage : public engine::Component {
 public:
  static constexpr int LEVEL_TEXT = 1;
  static constexpr int STARS_IMAGE = 2;
  static constexpr int CURRENT_MARKER = 3;
  static constexpr int LOCK = 4;
  static constexpr std::string_view STARS_PICTURE = "Feedback/stage_star_";
  static constexpr const char* PLAY_SCENE = "PlayScene";

  /// Fills the first `count` buttons with the levels of page `page` of the active activity and
  /// hides the rest: completed levels show their stars and are open, the others are locked.
  void SetLevels(int count, int page, SoundsPlayer* soundsPlayer);
  /// Marks button `index` as the level to play next and opens it; its pictures are decoded
  /// ahead.
  void SetCurrentLevel(int index);
  /// A level button: an open level becomes the activity's current level and is played; a
  /// locked one only clicks.
  void OnLevelClicked(int level);

  /// Button `index` of the page, or nullptr.
  engine::GameObject* Button(int index) const;
  /// Part `part` (one of the child indexes above) of button `index`, or nullptr.
  engine::GameObject* ButtonPart(int index, int part) const;

 private:
  /// Decodes the pictures of a level of the active activity ahead.
  void PrefetchLevel(int level);

  engine::Ref<DataManager> _dataManager;
  engine::Ref<SoundsPlayer> _soundsPlayer;
  int _page = 0;
};

}  // namespace game
