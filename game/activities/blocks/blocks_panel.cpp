#include "game/activities/blocks/blocks_panel.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/blocks/blocks_activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/panel_root.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;

constexpr const char* FULL_BLOCK = "BlocksActivity/block_full";
constexpr const char* EMPTY_BLOCK = "BlocksActivity/block_empty";
constexpr const char* BOARD = "BlocksActivity/board";
constexpr const char* ANSWER_CARD = "BlocksActivity/answer_card";
constexpr const char* ADVANCE_SOUND = "Sounds/gain";
constexpr const char* CLICK_SOUND = "Sounds/miss";

// Centre of both the board and the puzzle grid, so the margin comes out equal on all sides.
constexpr Vec2 PUZZLE_AT{0, 105};
constexpr float BOARD_MARGIN = 24;
constexpr float ANSWERS_Y = -250;
constexpr float ANSWER_SLOT = 210;  // a big target for a small finger
constexpr float ANSWER_GAP = 36;

// One cell of a grid: the grid's layout gives it its size.
GameObject& BuildCell(engine::World& world, engine::Transform* parent, const char* picture) {
  GameObject& cell = engine::CreateUIObject(world, "Block", parent);
  Picture(cell, picture, Fit::Stretch).raycastTarget = false;  // the slot's button takes the tap
  return cell;
}

// Only the alignment and the fixed-column rule are set here. The column count and cell size are
// not, as they depend on the side of the level's grid.
engine::GridLayoutGroup& AddGrid(GameObject& grid) {
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  return layout;
}

}  // namespace

std::vector<std::string> BlocksLevelPictures(engine::World&, const ActivityData&, int) {
  // The grids are laid of these cells level by level; a solved grid fills its holes with the
  // completed block.
  return {FULL_BLOCK, EMPTY_BLOCK, BlocksActivityManager::COMPLETED_BLOCK};
}

GameObject& BuildBlocksPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<BlocksActivityManager>(context, "BlocksPanel");
  engine::Transform& root = manager.transform();

  const float boardSide = BlocksActivityManager::PUZZLE_SIDE + 2 * BOARD_MARGIN;
  Picture(Box(world, "Board", root, PUZZLE_AT, {boardSide, boardSide}), BOARD, Fit::Stretch);
  const float puzzleSide = BlocksActivityManager::PUZZLE_SIDE;
  GameObject& puzzle = Box(world, "PuzzleGrid", root, PUZZLE_AT, {puzzleSide, puzzleSide});
  AddGrid(puzzle);
  manager.puzzlePanel = &puzzle;

  const float rowWidth = BlocksActivityManager::ANSWERS * ANSWER_SLOT +
                         (BlocksActivityManager::ANSWERS - 1) * ANSWER_GAP;
  GameObject& slots = Box(world, "Solutions", root, {0, ANSWERS_Y}, {rowWidth, ANSWER_SLOT});
  manager.solutionsPanel = &slots;
  const float answerSide = BlocksActivityManager::ANSWER_SIDE;
  for (int i = 0; i < BlocksActivityManager::ANSWERS; ++i) {
    const float x =
        -rowWidth / 2 + ANSWER_SLOT / 2 + static_cast<float>(i) * (ANSWER_SLOT + ANSWER_GAP);
    // The slot's card takes the tap; its first child is the answer grid.
    GameObject& slot = Box(world, "Slot" + std::to_string(i), slots.transform(), {x, 0},
                           {ANSWER_SLOT, ANSWER_SLOT});
    Picture(slot, ANSWER_CARD, Fit::Stretch);
    GameObject& grid = Box(world, "Answer", slot.transform(), {0, 0}, {answerSide, answerSide});
    AddGrid(grid);
    auto& button = slot.AddComponent<engine::Button>();
    button.onClick.AddListener([target = engine::Ref<BlocksActivityManager>(manager),
                                answer = engine::Ref<GameObject>(grid)] {
      if (target && answer) target->OnSolutionClicked(*answer);
    });
  }

  manager.fullBlockTemplate = [](engine::World& world, engine::Transform* parent) -> GameObject& {
    return BuildCell(world, parent, FULL_BLOCK);
  };
  manager.emptyBlockTemplate = [](engine::World& world, engine::Transform* parent) -> GameObject& {
    return BuildCell(world, parent, EMPTY_BLOCK);
  };
  manager.bursts = BuildFeedbackBursts(context, root);
  manager._audioSource = &manager.gameObject().AddComponent<engine::AudioSource>();
  manager._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  manager._clickSound = engine::AudioSystem::LoadClip(world, CLICK_SOUND);
  return manager.gameObject();
}

}  // namespace game
