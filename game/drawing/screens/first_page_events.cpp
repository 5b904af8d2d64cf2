#include "game/drawing/screens/first_page_events.h"

#include "engine/core/game_object.h"
#include "game/drawing/pictures/shapes_manager.h"

namespace game::drawing {

void FirstPageEvents::BlankPageEvent() {
  ShapesManager* shapes = ShapesManager::Instance(gameObject().world());
  if (!shapes) return;
  for (std::size_t i = 0; i < shapes->shapes.size(); ++i) {
    const int entry = shapes->shapes[i];
    if (shapes->allShapes[static_cast<std::size_t>(entry)].category != Category::FREE_DRAW)
      continue;
    shapes->lastSelectedShape = static_cast<int>(i);
    LoadGameScene();
    return;
  }
}

}  // namespace game::drawing
