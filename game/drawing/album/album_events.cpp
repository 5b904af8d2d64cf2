#include "game/drawing/album/album_events.h"

#include "engine/core/game_object.h"
#include "game/drawing/album/album.h"
#include "game/drawing/album/scroll_slider.h"
#include "game/drawing/pictures/shapes_manager.h"

namespace game::drawing {

void AlbumEvents::AlbumShapeEvent(TableShape* tableShape) {
  if (!tableShape) return;
  if (ShapesManager* shapes = ShapesManager::Instance(gameObject().world()))
    shapes->lastSelectedShape = tableShape->ID - 1;
  TableShape::selectedShape(gameObject().world()) = tableShape;
  ClickSound();
  LoadGameScene();
}

void AlbumEvents::PointerButtonEvent(Pointer* pointer) {
  if (!pointer) return;
  if (scrollSlider && pointer->group) {
    scrollSlider->DisableCurrentPointer();
    scrollSlider->currentGroupIndex = pointer->group->Index;
    scrollSlider->GoToCurrentGroup();
  }
  ClickSound();
}

}  // namespace game::drawing
