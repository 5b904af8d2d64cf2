#include "game/activities/memory/memory_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/activity_panel.h"
#include "game/activities/memory/memmory_card_handler.h"
#include "game/activities/memory/memmory_game_manager.h"
#include "game/activities/memory/memory_card_grids.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/stars_manager.h"

namespace game {

namespace {

using engine::GameObject;
using namespace engine::ui_build;  // the shared UI builders

constexpr const char* CARD_BACK = "Memory/card_back";
constexpr const char* CARD_FACE = "Memory/card_face";
constexpr const char* LIKE_PICTURES[] = {"Memory/like_0", "Memory/like_1", "Memory/like_2"};
constexpr const char* DISLIKE_PICTURE = "Memory/dislike";
constexpr float PICTURE_SHARE = 0.78f;  // of the card, leaving the face's rim clear

// A card: the face-down side first, then the picture side holding the picture, face down.
void BuildCard(engine::World& world, engine::Transform& layout, const MemoryCardGrid& grid,
               int index) {
  GameObject& card = Box(world, "Card" + std::to_string(index), layout,
                         MemoryCardPosition(grid, index), {grid.cardSize, grid.cardSize});
  card.AddComponent<MemmoryCardHandler>();

  Picture(Fill(world, "Front", card.transform()), CARD_BACK, Fit::Stretch);
  GameObject& back = Fill(world, "Back", card.transform());
  Picture(back, CARD_FACE, Fit::Stretch);
  GameObject& picture = engine::CreateUIObject(world, "Picture", &back.transform());
  engine::RectOf(picture)->SetSizeDelta(
      {grid.cardSize * PICTURE_SHARE, grid.cardSize * PICTURE_SHARE});
  engine::Image& image = picture.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;  // the card's sides take the touch
  back.SetActive(false);
}

GameObject& BuildLayout(engine::World& world, engine::Transform& panel,
                        const MemoryCardGrid& grid) {
  GameObject& layout = Fill(world, "Cards" + std::to_string(grid.cards), panel);
  for (int i = 0; i < grid.cards; ++i) BuildCard(world, layout.transform(), grid, i);
  layout.SetActive(false);
  return layout;
}

// A burst drawn just above the panel's canvas, sized in world units (100 canvas units each).
engine::ParticleBurst& BuildBurst(engine::World& world, engine::Transform& panel,
                                  const std::string& name, const char* picture, int sortingOrder) {
  GameObject& holder = engine::CreateUIObject(world, name, &panel);
  auto& burst = holder.AddComponent<engine::ParticleBurst>();
  burst.sprite = engine::Resources::LoadSprite(picture);
  burst.count = 14;
  burst.lifetime = 0.9f;
  burst.minSpeed = 2.5f;
  burst.maxSpeed = 5.0f;
  burst.startSize = 0.6f;
  burst.endSize = 0.2f;
  burst.sortingOrder = sortingOrder;
  return burst;
}

}  // namespace

GameObject& BuildMemoryPanel(const PanelContext& context) {
  engine::World& world = context.world;
  GameObject& root = Fill(world, "MemoryPanel", context.parent);
  root.SetActive(false);
  auto& manager = root.AddComponent<MemmoryGameManager>();
  manager.contract.dialogManager = &context.dialogManager;
  manager.contract.starsManager = &context.makeStarBar(root.transform());

  engine::Transform& panel = root.transform();
  manager.gamePanel4 = &BuildLayout(world, panel, MEMORY_CARD_GRIDS[0]);
  manager.gamePanel6 = &BuildLayout(world, panel, MEMORY_CARD_GRIDS[1]);
  manager.gamePanel8 = &BuildLayout(world, panel, MEMORY_CARD_GRIDS[2]);

  const engine::Canvas* canvas = context.parent.gameObject().GetComponentInParent<engine::Canvas>();
  const int particleOrder = (canvas ? canvas->sortingOrder : 0) + 1;
  for (std::size_t i = 0; i < std::size(LIKE_PICTURES); ++i)
    manager.likeParticles.push_back(
        &BuildBurst(world, panel, "Like" + std::to_string(i), LIKE_PICTURES[i], particleOrder));
  engine::ParticleBurst& dislike =
      BuildBurst(world, panel, "Dislike", DISLIKE_PICTURE, particleOrder);
  dislike.count = 8;
  dislike.gravity = 1.0f;
  manager.dislikeParticle = &dislike;
  return root;
}

}  // namespace game
