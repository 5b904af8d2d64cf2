#include "game/drawing/pictures/picture_art.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/pictures/shape_part.h"

namespace game::drawing {

void PictureArt::OnEnable() {
  Assign(true);
}
void PictureArt::OnDisable() {
  Assign(false);
}

void PictureArt::Assign(bool load) {
  const auto sprite = [&](const std::string& name) {
    return load ? engine::Resources::LoadSprite(world(), folder + "/" + name) : nullptr;
  };
  for (const auto& child : gameObject().children()) {
    if (child->name == "Outline") {
      if (auto* outline = child->GetComponent<engine::SpriteRenderer>())
        outline->sprite = showOutline ? sprite("outline") : nullptr;
      continue;
    }
    if (child->name != "Parts") continue;
    for (const auto& part : child->children()) {
      if (!part->GetComponent<ShapePart>()) continue;
      engine::SpritePtr art = sprite(part->name);
      if (auto* renderer = part->GetComponent<engine::SpriteRenderer>()) renderer->sprite = art;
      if (auto* collider = part->GetComponent<engine::ShapeCollider2D>()) collider->sprite = art;
    }
  }
}

}  // namespace game::drawing
