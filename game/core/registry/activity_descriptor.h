#pragma once

#include <memory>
#include <string_view>

#include "game/core/play/level_pictures.h"
#include "game/core/play/panel_context.h"
#include "game/core/progress/activity_data.h"
#include "game/core/progress/activity_id.h"

namespace game {

/// Where an activity's record stands among the keys of the stored text. The memory cards came
/// after the menu's flags were added, so their record is written after them; a stored text keeps
/// its key order for good.
enum class StoredPlace { BEFORE_MENU_FLAGS, AFTER_MENU_FLAGS };

/// How the progress record makes and copies an activity's own record type.
struct RecordType {
  std::unique_ptr<ActivityData> (*make)();
  std::unique_ptr<ActivityData> (*copy)(const ActivityData& record);
};

template <class Record>
constexpr RecordType RecordTypeOf() {
  return {[]() -> std::unique_ptr<ActivityData> { return std::make_unique<Record>(); },
          [](const ActivityData& record) -> std::unique_ptr<ActivityData> {
            return std::make_unique<Record>(static_cast<const Record&>(record));
          }};
}

/// Everything the game knows of one activity, given by the activity's own folder
/// (`activity_info.h`): the progress record, the menu and the play scene reach an activity only
/// through this.
struct ActivityDescriptor {
  ActivityID id;
  std::string_view name;       // the value's name, an analytics text: "MEMMORY", "FIND_ODD"
  std::string_view storedKey;  // its record's key in the stored text: "memmoryActivityData"
  StoredPlace storedPlace = StoredPlace::BEFORE_MENU_FLAGS;
  RecordType record{};
  std::string_view tilePicture;  // resource path of its menu tile, "Tiles/memory"
  PanelBuilder buildPanel = nullptr;
  LevelPictures levelPictures = nullptr;
};

}  // namespace game
