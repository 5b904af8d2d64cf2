#include "game/drawing/saving/saved_drawing.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/saved_picture.h"

namespace game::drawing {

namespace {

// The saved picture covers the page: 800 pixels over the instance's 6.4 units.
constexpr float kPixelsPerUnit = 125;

engine::SpriteRenderer* ImageOn(engine::GameObject& instance) {
  for (const auto& child : instance.children())
    if (child->name == SavedDrawing::IMAGE_NAME)
      return child->GetComponent<engine::SpriteRenderer>();
  engine::GameObject& holder =
      instance.world().CreateObject(SavedDrawing::IMAGE_NAME, &instance.transform());
  auto& image = holder.AddComponent<engine::SpriteRenderer>();
  image.sortingOrder = SavedDrawing::SORTING_ORDER;
  return &image;
}

}  // namespace

void SavedDrawing::Update() {
  const ShapesManager* shapes = ShapesManager::Instance(gameObject().world());
  engine::GameObject* current = shapes ? shapes->CurrentInstance() : nullptr;
  if (current != _shownOn.Get()) Reload();
}

void SavedDrawing::Reload() {
  const ShapesManager* shapes = ShapesManager::Instance(gameObject().world());
  engine::GameObject* instance = shapes ? shapes->CurrentInstance() : nullptr;
  _shownOn = instance;
  if (!instance) return;
  engine::TexturePtr picture =
      LoadSavedPicture(SavedPicturesFolder(gameObject().world()), instance->name);
  ImageOn(*instance)->sprite =
      picture ? engine::Sprite::FromTexture(std::move(picture), kPixelsPerUnit) : nullptr;
}

void SavedDrawing::Hide() {
  if (engine::GameObject* instance = _shownOn.Get()) ImageOn(*instance)->sprite = nullptr;
}

}  // namespace game::drawing
