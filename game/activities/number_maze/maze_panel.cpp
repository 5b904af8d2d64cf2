#include "game/activities/number_maze/maze_panel.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/kit/record_at_level.h"
#include "game/activities/number_maze/math_maze_activity_data.h"
#include "game/activities/number_maze/math_maze_manager.h"
#include "game/activities/number_maze/maze_number.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/panel_context.h"
#include "game/core/play/stars_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// Layout on the 1280 x 768 reference screen, in canvas units. Six columns of cells fill the
// width under the star bar; a cell is well above a small finger's size.
constexpr float CELL_SIZE = 160;
constexpr float CELL_SPACING = 16;
constexpr Vec2 MAZE_CENTRE{0, -50};  // a little low, clear of the star bar
// The digit pictures fill their whole frame, so a two-digit number needs a gap between them
// and a margin to the tile's border: two digits take 114 of the 160.
constexpr Vec2 DIGIT_SIZE{54, 72};
constexpr float DIGIT_SPACING = 6;
constexpr int ROWS = 3;

constexpr const char* TILE_PICTURE = "MathMaze/tile";
constexpr const char* LIKE_PICTURES[] = {"MathMaze/like_0", "MathMaze/like_1", "MathMaze/like_2"};
// Index 1 is the one a right tap plays.
constexpr const char* MOTION_CLIPS[] = {"Sounds/wood", "MathMaze/step"};
constexpr const char* WRONG_CLIP = "Sounds/miss";

// A picture, set later, that lets taps through to what lies below.
engine::Image& SeeThroughPicture(GameObject& o) {
  auto& image = o.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// The character's cell: its own canvas, so that it can be drawn above the tiles it walks over.
GameObject& BuildCharacterCell(engine::World& world, engine::Transform* parent) {
  GameObject& cell = engine::CreateUIObject(world, "Character", parent);
  auto& canvas = cell.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  SeeThroughPicture(engine::ui_build::Fill(world, "Picture", cell.transform()));
  return cell;
}

GameObject& BuildGoalCell(engine::World& world, engine::Transform* parent) {
  GameObject& cell = engine::CreateUIObject(world, "Goal", parent);
  SeeThroughPicture(engine::ui_build::Fill(world, "Picture", cell.transform()));
  return cell;
}

// A number tile: the card takes the tap; its two digits sit side by side, centred.
GameObject& BuildNumberTile(engine::World& world, engine::Transform* parent) {
  GameObject& tile = engine::CreateUIObject(world, "Number", parent);
  engine::ui_build::Picture(tile, TILE_PICTURE, engine::ui_build::Fit::Stretch);
  auto& digits = tile.AddComponent<engine::HorizontalLayoutGroup>();
  digits.childAlignment = engine::TextAnchor::MiddleCenter;
  digits.spacing = DIGIT_SPACING;
  for (const char* name : {"LeftDigit", "RightDigit"}) {
    GameObject& digit = engine::CreateUIObject(world, name, &tile.transform());
    engine::RectOf(digit)->SetSizeDelta(DIGIT_SIZE);
    SeeThroughPicture(digit);
  }
  auto& number = tile.AddComponent<MazeNumber>();
  tile.AddComponent<engine::Button>().onClick.AddListener(
      engine::ui_build::Bind(number, &MazeNumber::OnNumberClicked));
  return tile;
}

GameObject& BuildMaze(engine::World& world, engine::Transform& root) {
  GameObject& maze = engine::CreateUIObject(world, "Maze", &root);
  engine::RectOf(maze)->SetAnchoredPosition(MAZE_CENTRE);
  auto& grid = maze.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = {CELL_SIZE, CELL_SIZE};
  grid.spacing = {CELL_SPACING, CELL_SPACING};
  grid.startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
  grid.childAlignment = engine::TextAnchor::UpperLeft;
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  return maze;
}

}  // namespace

std::vector<std::string> MathMazeLevelPictures(engine::World&, const ActivityData& record,
                                               int level) {
  const auto at = RecordAtLevel<MathMazeActivityData>(record, level);
  std::vector<std::string> pictures = {TILE_PICTURE, MathMazeManager::CharacterPicture(at),
                                       MathMazeManager::GoalPicture(at)};
  // The numbers are drawn as the maze is laid; a tile shows them in digits.
  for (int digit = 0; digit <= 9; ++digit)
    pictures.push_back(MathMazeManager::NUMBER_PICTURES + std::to_string(digit));
  return pictures;
}

GameObject& BuildMathMazePanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<MathMazeManager>(context, "MathMazePanel");
  GameObject& root = manager.gameObject();
  manager.fixedRowCount = ROWS;
  manager.mazePanel = &BuildMaze(world, root.transform());
  manager.characterTemplate = &BuildCharacterCell;
  manager.goalTemplate = &BuildGoalCell;
  manager.numberTemplate = &BuildNumberTile;

  manager.bursts = BuildFeedbackBursts(
      context, root.transform(), {.likes = {std::begin(LIKE_PICTURES), std::end(LIKE_PICTURES)}});

  manager._audioSource = &root.AddComponent<engine::AudioSource>();
  for (const char* clip : MOTION_CLIPS)
    manager._motionAudioClip.push_back(engine::AudioSystem::LoadClip(world, clip));
  manager._wrongAudioClip = engine::AudioSystem::LoadClip(world, WRONG_CLIP);
  return root;
}

}  // namespace game
