#include "game/activities/crossword/crossword_panel.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/crossword/canvas_space_renderers.h"
#include "game/activities/crossword/complete_word.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/crossword_manager.h"
#include "game/activities/crossword/crossword_touch_panel_handler.h"
#include "game/activities/crossword/spoken_word_card.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/kit/record_at_level.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/panel_context.h"
#include "game/core/play/stars_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

// Layout on the 1280 x 768 reference screen, in canvas units. The grid sits left of centre,
// below the star bar; the labels of the words to find stand in a column on the right.
constexpr int GRID_SIDE = 6;
constexpr float CELL_SIZE = 96;  // a comfortable target for a small finger
constexpr float CELL_SPACING = 6;
constexpr float GRID_EXTENT = GRID_SIDE * CELL_SIZE + (GRID_SIDE - 1) * CELL_SPACING;
constexpr Vec2 GRID_AT{-190, -48};
constexpr float BOARD_MARGIN = 18;  // the board reaches past the letters to catch a slipping finger
constexpr float LETTER_FONT_SIZE = 64;
constexpr engine::Color LETTER_COLOR = engine::Color::Rgb(0x2B3A55);
constexpr const char* PLAIN_CELL_COLOR = "#FFFFFF";

constexpr Vec2 WORDS_AT{380, -48};
constexpr Vec2 WORDS_SIZE{420, 600};
// A label is built 1 / 0.8 of its final size: it settles to 0.8 when it appears.
constexpr Vec2 WORD_LABEL_SIZE{380, 110};
constexpr float WORD_LABEL_SPACING = 4;
constexpr float WORD_FONT_SIZE = 76;

constexpr float TRAIL_SECONDS = 0.35f;
constexpr engine::Color TRAIL_COLOR{1.0f, 0.8f, 0.2f, 0.6f};
constexpr int LIKE_COUNT = 14;
constexpr float LIKE_LIFETIME = 0.9f;
// A like picture means something only the right way up: it rocks a little but never turns over.
constexpr float LIKE_TILT = 10;  // degrees either way at the start
constexpr float LIKE_SPIN = 4;   // degrees per second, so at most 14.5 degrees by the end
constexpr const char* LIKE_PICTURES[] = {"Crossword/like_heart", "Crossword/like_star",
                                         "Crossword/like_thumb"};

constexpr const char* CELL_PICTURE = "Crossword/cell";
constexpr const char* BOARD_PICTURE = "Crossword/board";
constexpr const char* WORD_PICTURE = "Crossword/word_card";
constexpr const char* MOTION_SOUND = "Crossword/motion";
constexpr const char* ADVANCE_SOUND = "Crossword/advance";
constexpr const char* MISS_SOUND = "Sounds/miss";

// A letter's or word's text, over its cell or card; the cell or card below takes the pointer.
engine::Text& LetterText(engine::World& world, GameObject& holder, float fontSize) {
  return Label(Fill(world, "Text", holder.transform()), fontSize, LETTER_COLOR);
}

void BuildLetterCells(engine::World& world, GameObject& grid) {
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {CELL_SIZE, CELL_SIZE};
  layout.spacing = {CELL_SPACING, CELL_SPACING};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = GRID_SIDE;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  for (int k = 0; k < GRID_SIDE * GRID_SIDE; ++k) {
    GameObject& cell =
        engine::CreateUIObject(world, "Letter" + std::to_string(k), &grid.transform());
    Picture(cell, CELL_PICTURE, Fit::Stretch);
    cell.AddComponent<CrosswordLetterHandler>().nonCrossedColorStr = PLAIN_CELL_COLOR;
    LetterText(world, cell, LETTER_FONT_SIZE);
  }
}

/// One word label: a white card whose first child holds the word.
GameObject& BuildWordLabel(engine::World& world, engine::Transform* parent) {
  GameObject& card = engine::CreateUIObject(world, "WordLabel", parent);
  engine::RectOf(card)->SetSizeDelta(WORD_LABEL_SIZE);
  // The card takes a tap and says its word.
  Picture(card, WORD_PICTURE, Fit::Stretch);
  LetterText(world, card, WORD_FONT_SIZE);
  card.AddComponent<CompleteWord>();
  card.AddComponent<SpokenWordCard>();
  return card;
}

GameObject& BuildWordsPanel(engine::World& world, engine::Transform& root) {
  GameObject& words = Box(world, "WordsPanel", root, WORDS_AT, WORDS_SIZE);
  auto& layout = words.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = WORD_LABEL_SIZE;
  layout.spacing = {0, WORD_LABEL_SPACING};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = 1;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  return words;
}

GameObject& BuildTrail(engine::World& world, engine::Transform& root) {
  GameObject& trail =
      Box(world, "FingerTrail", root, CrosswordTouchPanelHandler::PARKED_AT, {0, 0});
  trail.tag = CrosswordManager::TRAIL_TAG;
  auto& renderer = trail.AddComponent<CanvasTrail>();
  renderer.time = TRAIL_SECONDS;
  renderer.colorGradient =
      engine::Gradient::Between(TRAIL_COLOR, {TRAIL_COLOR.r, TRAIL_COLOR.g, TRAIL_COLOR.b, 0});
  renderer.numCapVertices = 4;
  return trail;
}

void BuildLikeParticles(engine::World& world, engine::Transform& root, CrosswordManager& manager) {
  for (const char* picture : LIKE_PICTURES) {
    GameObject& holder = Box(world, "Like", root, WORDS_AT, {0, 0});
    auto& burst = holder.AddComponent<CanvasBurst>();
    burst.sprite = engine::Resources::LoadSprite(world, picture);
    burst.count = LIKE_COUNT;
    burst.lifetime = LIKE_LIFETIME;
    burst.maxStartAngle = LIKE_TILT;
    burst.maxSpin = LIKE_SPIN;
    manager.likeParticles.emplace_back(burst);
  }
}

}  // namespace

std::vector<std::string> CrosswordLevelPictures(engine::World& world, const ActivityData& record,
                                                int level) {
  // A level is letters on the board's cells and a card for each word it asks for, with the
  // word's picture where it has one.
  std::vector<std::string> pictures = {WORD_PICTURE};
  const engine::Resources* resources = world.Get<engine::Resources>();
  for (const std::string& word :
       RecordAtLevel<CrosswordActivityData>(record, level).GetLevelWords())
    if (const std::string path = CrosswordManager::WordPicturePath(word);
        resources && resources->Has(path))
      pictures.push_back(path);
  return pictures;
}

engine::GameObject& BuildCrosswordPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<CrosswordManager>(context, "CrosswordActivity");
  GameObject& root = manager.gameObject();
  root.tag = CrosswordManager::TAG;
  manager._audioSource = &root.AddComponent<engine::AudioSource>();
  manager._motionSound = engine::AudioSystem::LoadClip(world, MOTION_SOUND);
  manager._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  manager._missSound = engine::AudioSystem::LoadClip(world, MISS_SOUND);

  // The board lies behind the letters: a press between two letters lands on it.
  const float boardSide = GRID_EXTENT + 2 * BOARD_MARGIN;
  GameObject& board = Box(world, "TouchPanel", root.transform(), GRID_AT, {boardSide, boardSide});
  Picture(board, BOARD_PICTURE, Fit::Stretch);
  auto& touchPanel = board.AddComponent<CrosswordTouchPanelHandler>();
  touchPanel.canvasObject = &root;

  GameObject& grid =
      Box(world, "LetterGrid", root.transform(), GRID_AT, {GRID_EXTENT, GRID_EXTENT});
  BuildLetterCells(world, grid);
  manager.crosswordPanel = &grid;
  manager.wordsPanel = &BuildWordsPanel(world, root.transform());
  manager.wordPanelTemplate = &BuildWordLabel;
  touchPanel.trailObject = &BuildTrail(world, root.transform());
  BuildLikeParticles(world, root.transform(), manager);
  return root;
}

}  // namespace game
