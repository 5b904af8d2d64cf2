#include "game/drawing/section/leftover_saves.h"

#include <string>

#include "engine/core/log.h"
#include "game/drawing/saving/saved_picture.h"
#include "game/drawing/screens/web_print.h"

namespace game::drawing {

void ClearUnfinishedSaves(engine::World& world) {
  const std::filesystem::path folder = SavedPicturesFolder(world);
  if (folder.empty()) return;
  const int removed =
      RemoveUnfinishedSaves(folder) + RemoveUnfinishedSaves(folder / WebPrint::PRINT_FOLDER);
  if (removed > 0)
    engine::Log::Info("Drawing: removed " + std::to_string(removed) +
                      " temporary file(s) left by an interrupted save");
}

}  // namespace game::drawing
