#include "game/activities/memory/memory_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/memory/memory_card_grids.h"
#include "game/activities/memory/memory_card_handler.h"
#include "game/activities/memory/memory_game_manager.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

using engine::GameObject;
using namespace engine::ui_build;  // the shared UI builders

constexpr const char* CARD_BACK = "Memory/card_back";
constexpr const char* CARD_FACE = "Memory/card_face";
// A card of size 200 gets a picture box of 156 by 156.
constexpr float PICTURE_SHARE = 0.78f;  // of the card, leaving the face's rim clear

// A card: the face-down side first, then the picture side holding the picture, face down.
void BuildCard(engine::World& world, engine::Transform& layout, const MemoryCardGrid& grid,
               int index) {
  GameObject& card = Box(world, "Card" + std::to_string(index), layout,
                         MemoryCardPosition(grid, index), {grid.cardSize, grid.cardSize});
  card.AddComponent<MemoryCardHandler>();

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
  // The loop index sets both the card's name and its place in the grid.
  for (int i = 0; i < grid.cards; ++i) BuildCard(world, layout.transform(), grid, i);
  layout.SetActive(false);
  return layout;
}

}  // namespace

GameObject& BuildMemoryPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<MemoryGameManager>(context, "MemoryPanel");
  engine::Transform& panel = manager.transform();
  manager.gamePanel4 = &BuildLayout(world, panel, MEMORY_CARD_GRIDS[0]);
  manager.gamePanel6 = &BuildLayout(world, panel, MEMORY_CARD_GRIDS[1]);
  manager.gamePanel8 = &BuildLayout(world, panel, MEMORY_CARD_GRIDS[2]);

  manager.bursts = BuildFeedbackBursts(context, panel);
  return manager.gameObject();
}

}  // namespace game
