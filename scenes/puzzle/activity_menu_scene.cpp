#include "scenes/puzzle/activity_menu_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/activity_level_panel.h"
#include "game/core/menus/back_key_handler.h"
#include "game/core/menus/indicators_manager.h"
#include "game/core/menus/level_button.h"
#include "game/core/menus/levels_page.h"
#include "game/core/menus/select_activity_manager.h"
#include "game/core/menus/top_canvas_manager.h"
#include "game/core/parent_page/parent_settings.h"
#include "game/effects/bubbles_emitter.h"
#include "game/services/ads/ad_banner.h"
#include "scenes/puzzle/first_page_scene.h"
#include "scenes/puzzle/scenery.h"
#include "scenes/puzzle/scenery_places.h"
#include "scenes/scene_parts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

// Layout on the 1280 x 768 reference screen, in canvas units; everything is sized for a finger.
constexpr float REFERENCE_WIDTH = 1280;
constexpr float TOP_BUTTON = 136;
constexpr Vec2 COUNTER_SIZE{256, 96};
constexpr float COUNTER_FONT = 56;
constexpr float TILE = 220;
constexpr float TILE_GAP = 44;
constexpr float STRIP_PADDING = 70;
constexpr float STRIP_HEIGHT = 380;  // room for the badges standing above the tiles
constexpr float STRIP_Y = -40;
constexpr float MARKER_WIDTH = 10;
constexpr float TILE_BADGE = 84;
constexpr float TILE_FONT = 46;
constexpr Vec2 NEW_BADGE{128, 64};
// The badges sit on the tile's top corners: they reach this far down onto the tile, covering
// its rim but not its picture, and this far out past its sides, short of the next tile's badge.
constexpr float BADGE_ON_TILE = 14;
constexpr float BADGE_PAST_SIDE = 16;
// The two parts that pulse when an activity won stars: small, faint sparkles on the lower
// corners while idle, so they never pass for stars already won.
constexpr float TILE_SPARKLE = 34;
constexpr float SPARKLE_ALPHA = 0.6f;
constexpr float PAGES_HEIGHT = 470;
constexpr float PAGES_Y = -40;
constexpr float LEVEL_BUTTON = 170;
constexpr Vec2 LEVEL_SPACING{60, 50};
constexpr int LEVEL_COLUMNS = 5;
constexpr float LEVEL_FONT = 72;
constexpr Vec2 LEVEL_STARS_AT{0, -62}, LEVEL_STARS{150, 60};
constexpr float LEVEL_MARKER = 214;
constexpr float DOT = 48;
constexpr float DOT_GAP = 18;
constexpr float DOTS_Y = 60;
constexpr engine::Color LEVEL_NUMBER_COLOR = engine::Color::Rgb(0x1E5AA8);
constexpr engine::Color COUNTER_COLOR = engine::Color::Rgb(0x8A4B00);

// Sorting orders: the tiles and the level pages share the middle, the bubbles float above them
// and the top bar stays within reach above everything.
constexpr int CONTENT_ORDER = 1;
constexpr int BUBBLES_ORDER = 5;
constexpr int TOP_BAR_ORDER = 10;

// --- tiles ---------------------------------------------------------------------------------

struct TileParts {
  engine::Button* button;
  engine::Text* stageText;
  GameObject* newBadge;
};

// A tile's children: 0 the activity's picture, 1 the round badge, 2 the next level's number,
// 3 and 4 the stars that pulse when the activity won stars, 5 the new-activity badge.
TileParts BuildTile(engine::World& world, Transform& content, const game::ActivityDescriptor& entry,
                    int index) {
  const float x = STRIP_PADDING + TILE / 2 + static_cast<float>(index) * (TILE + TILE_GAP);
  GameObject& tile = Box(world, "Tile_" + std::string(game::ActivityIDName(entry.id)), content,
                         {x, 0}, {TILE, TILE});
  engine::RectOf(tile)->SetAnchors({0, 0.5f}, {0, 0.5f});
  engine::RectOf(tile)->SetAnchoredPosition({x, 0});
  CatchPointer(tile);
  const std::string picture(entry.tilePicture);
  engine::Image& art = Picture(Fill(world, "Picture", tile.transform()), picture.c_str());
  const Vec2 corner{TILE / 2 - TILE_BADGE / 2 + BADGE_PAST_SIDE,
                    TILE / 2 + TILE_BADGE / 2 - BADGE_ON_TILE};
  Picture(Box(world, "LevelBadge", tile.transform(), corner, {TILE_BADGE, TILE_BADGE}),
          "UI/level_button")
      .raycastTarget = false;
  engine::Text& stage =
      NumberLabel(Box(world, "LevelText", tile.transform(), corner, {TILE_BADGE, TILE_BADGE}),
                  TILE_FONT, LEVEL_NUMBER_COLOR);
  for (int side : {-1, 1}) {
    const Vec2 at{static_cast<float>(side) * TILE / 2, -TILE / 2};
    engine::Image& sparkle = Picture(Box(world, side < 0 ? "StarLeft" : "StarRight",
                                         tile.transform(), at, {TILE_SPARKLE, TILE_SPARKLE}),
                                     "Feedback/star");
    sparkle.color.a = SPARKLE_ALPHA;
    sparkle.raycastTarget = false;
  }
  GameObject& badge = Box(
      world, "NewBadge", tile.transform(),
      {-TILE / 2 + NEW_BADGE.x / 2 - BADGE_PAST_SIDE, TILE / 2 + NEW_BADGE.y / 2 - BADGE_ON_TILE},
      NEW_BADGE);
  Picture(badge, "UI/badge_new").raycastTarget = false;

  auto& button = tile.AddComponent<engine::Button>();
  button.targetGraphic = &art;
  return {&button, &stage, &badge};
}

// The scrolling strip of tiles. The start and end markers sit where the strip's SnapTo puts it
// at its start and at its end.
void BuildTileStrip(engine::World& world, Transform& parent,
                    std::span<const game::ActivityDescriptor> activities,
                    game::SelectActivityManager& select, game::TopCanvasManager& top,
                    ActivityMenu& menu) {
  GameObject& view = Box(world, "TileStrip", parent, {0, STRIP_Y}, {0, STRIP_HEIGHT});
  engine::RectOf(view)->SetAnchors({0, 0.5f}, {1, 0.5f});
  engine::RectOf(view)->SetSizeDelta({0, STRIP_HEIGHT});
  engine::RectOf(view)->SetAnchoredPosition({0, STRIP_Y});
  CatchPointer(view);
  view.AddComponent<engine::RectMask2D>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();

  const auto n = static_cast<float>(activities.size());
  const float width = 2 * STRIP_PADDING + n * TILE + std::max(0.0f, n - 1) * TILE_GAP;
  GameObject& content = Box(world, "Content", view.transform(), {0, 0}, {width, STRIP_HEIGHT});
  engine::RectTransform& contentRect = *engine::RectOf(content);
  contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetAnchoredPosition({0, 0});
  scroll.content = &contentRect;
  top.scrollRect = &scroll;
  top.contentPanel = &contentRect;

  for (std::size_t i = 0; i < activities.size(); ++i) {
    const TileParts tile =
        BuildTile(world, content.transform(), activities[i], static_cast<int>(i));
    const int id = static_cast<int>(activities[i].id);
    tile.button->onClick.AddListener(
        Bind(select, [id](game::SelectActivityManager& s) { s.OnActivitySelected(id); }));
    top.activityStars.push_back({activities[i].id, tile.stageText});
    top.newBadgesObjects.emplace_back(tile.newBadge);
    menu.tiles.emplace_back(tile.button);
  }

  // SnapTo brings a marker to one marker width from the strip's left edge.
  auto marker = [&](const char* name, float stripX) {
    GameObject& m =
        Box(world, name, content.transform(), {MARKER_WIDTH - stripX, 0}, {MARKER_WIDTH, 0});
    engine::RectOf(m)->SetAnchors({0, 0.5f}, {0, 0.5f});
    engine::RectOf(m)->SetAnchoredPosition({MARKER_WIDTH - stripX, 0});
    return engine::RectOf(m);
  };
  top.startMarker = marker("StartMarker", 0);
  top.endMarker = marker("EndMarker", std::min(0.0f, REFERENCE_WIDTH - width));
}

// --- level pages ---------------------------------------------------------------------------

// A level button's children, by index: 0 its face, 1 the number, 2 the stars, 3 the marker of
// the next level, 4 the lock.
void BuildLevelButton(engine::World& world, Transform& page, int index) {
  GameObject& button =
      Box(world, "Level" + std::to_string(index), page, {0, 0}, {LEVEL_BUTTON, LEVEL_BUTTON});
  CatchPointer(button);
  button.AddComponent<game::LevelButton>();
  engine::Image& face = Picture(Fill(world, "Face", button.transform()), "UI/level_button");
  face.raycastTarget = false;
  NumberLabel(Fill(world, "Number", button.transform()), LEVEL_FONT, LEVEL_NUMBER_COLOR);
  Picture(Box(world, "Stars", button.transform(), LEVEL_STARS_AT, LEVEL_STARS),
          "Feedback/stage_star_0")
      .raycastTarget = false;
  GameObject& marker =
      Box(world, "Marker", button.transform(), {0, 0}, {LEVEL_MARKER, LEVEL_MARKER});
  Picture(marker, "UI/level_marker").raycastTarget = false;
  marker.SetActive(false);
  Picture(Fill(world, "Lock", button.transform()), "UI/level_button_locked").raycastTarget = false;
  button.AddComponent<engine::Button>().targetGraphic = &face;
}

engine::Prefab LevelsPageTemplate() {
  return [](engine::World& world, Transform* parent) -> GameObject& {
    GameObject& page = Fill(world, "LevelsPage", *parent);
    CatchPointer(page);  // a drag between the buttons still turns the page
    auto& grid = page.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {LEVEL_BUTTON, LEVEL_BUTTON};
    grid.spacing = LEVEL_SPACING;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = LEVEL_COLUMNS;
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    page.AddComponent<game::LevelsPage>();
    for (int i = 0; i < game::ActivityLevelPanel::LEVELS_PER_PAGE; ++i)
      BuildLevelButton(world, page.transform(), i);
    return page;
  };
}

engine::Prefab DotTemplate() {
  return [](engine::World& world, Transform* parent) -> GameObject& {
    GameObject& dot = Box(world, "Dot", *parent, {0, 0}, {DOT, DOT});
    Picture(Fill(world, "Normal", dot.transform()), "UI/page_dot").raycastTarget = false;
    Picture(Fill(world, "Selected", dot.transform()), "UI/page_dot_active").raycastTarget = false;
    return dot;
  };
}

void BuildLevelPages(engine::World& world, Transform& parent, ActivityMenu& menu) {
  GameObject& area = Box(world, "LevelPages", parent, {0, PAGES_Y}, {0, PAGES_HEIGHT});
  engine::RectOf(area)->SetAnchors({0, 0.5f}, {1, 0.5f});
  engine::RectOf(area)->SetSizeDelta({0, PAGES_HEIGHT});
  engine::RectOf(area)->SetAnchoredPosition({0, PAGES_Y});
  area.AddComponent<engine::RectMask2D>();

  GameObject& strip = Fill(world, "LevelPanel", area.transform());
  CatchPointer(strip);
  auto& panel = strip.AddComponent<game::ActivityLevelPanel>();
  panel.pageTemplate = LevelsPageTemplate();

  GameObject& dots = Box(world, "PageDots", parent, {0, DOTS_Y}, {REFERENCE_WIDTH, DOT});
  engine::RectOf(dots)->SetAnchors({0, 0}, {1, 0});
  engine::RectOf(dots)->SetSizeDelta({0, DOT});
  engine::RectOf(dots)->SetAnchoredPosition({0, DOTS_Y});
  auto& row = dots.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = DOT_GAP;
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  auto& indicators = dots.AddComponent<game::IndicatorsManager>();
  indicators.dotTemplate = DotTemplate();
  panel.indicatorsManager = &indicators;

  menu.levelPanel = &panel;
  menu.indicators = &indicators;
}

// --- top bar -------------------------------------------------------------------------------

void BuildTopBar(engine::World& world, Transform& root, game::TopCanvasManager& top,
                 ActivityMenu& menu) {
  menu.backButton =
      &PictureButton(world, root, "BackButton", "UI/button_back", {0, 0}, {TOP_BUTTON, TOP_BUTTON},
                     Bind(top, &game::TopCanvasManager::OnBackClicked));
  engine::RectTransform& backCorner = *engine::RectOf(menu.backButton->gameObject());
  backCorner.SetAnchors({0, 1}, {0, 1});
  backCorner.SetAnchoredPosition({TOP_BUTTON * 0.65f, -TOP_BUTTON * 0.65f});

  GameObject& counter = Box(world, "StarCounter", root, {0, 0}, COUNTER_SIZE);
  engine::RectOf(counter)->SetAnchors({1, 1}, {1, 1});
  engine::RectOf(counter)->SetAnchoredPosition({-COUNTER_SIZE.x * 0.62f, -TOP_BUTTON * 0.65f});
  Picture(counter, "UI/star_counter");
  // The number sits over the counter's right-hand part, beside its star.
  GameObject& number = Box(world, "StarCount", counter.transform(), {COUNTER_SIZE.x * 0.16f, 0},
                           {COUNTER_SIZE.x * 0.6f, COUNTER_SIZE.y});
  top.starCountText = &NumberLabel(number, COUNTER_FONT, COUNTER_COLOR);
  menu.starCounter = &counter.AddComponent<engine::Button>();
  menu.starCounter->onClick.AddListener(Bind(top, &game::TopCanvasManager::OnStarCountClicked));
}

}  // namespace

ActivityMenu BuildActivityMenu(engine::World& world,
                               std::span<const game::ActivityDescriptor> activities) {
  ActivityMenu menu;
  // The level pages have the marked level's pictures decoded while the child finds its button.
  game::DeclareLevelPicturesOf(world, activities);
  const KeptObjects kept = BuildKeptObjects(world);
  BuildScenery(world, engine::ui_build::AddCamera(world, engine::Color::Rgb(0xBFE6FF)),
               kMenuDecorations);

  engine::Canvas& top = AddCanvas(world, "TopCanvas", TOP_BAR_ORDER);
  auto& topManager = top.gameObject().AddComponent<game::TopCanvasManager>();
  topManager.soundsPlayer = kept.soundsPlayer;

  engine::Canvas& tiles = AddCanvas(world, "SelectActivityCanvas", CONTENT_ORDER);
  auto& select = tiles.gameObject().AddComponent<game::SelectActivityManager>();
  BuildTileStrip(world, tiles.transform(), activities, select, topManager, menu);

  engine::Canvas& levels = AddCanvas(world, "SelectLevelCanvas", CONTENT_ORDER);
  BuildLevelPages(world, levels.transform(), menu);
  menu.levelPanel->soundsPlayer = kept.soundsPlayer;
  select.levelsCanvas = &levels;
  select.activityLevelPanel = menu.levelPanel;
  levels.gameObject().SetActive(false);

  menu.bubbles = &AddBubbles(world, AddCanvas(world, "BubblesCanvas", BUBBLES_ORDER).gameObject());
  menu.bubbles->soundsPlayer = kept.soundsPlayer;
  BuildTopBar(world, top.transform(), topManager, menu);
  topManager.selectActivityCanvas = &tiles;
  topManager.selectLevelCanvas = &levels;
  topManager.bubblesEmitter = menu.bubbles;

  // The back key steps back as the top bar's back button does.
  topManager.gameObject().AddComponent<game::BackKeyHandler>().onBack =
      engine::ui_build::Bind(topManager, &game::TopCanvasManager::OnBackClicked);

  menu.topCanvas = &topManager;
  menu.selectActivity = &select;
  return menu;
}

void BuildActivityMenuScene(engine::World& world) {
  // The tiles a grown-up left on the menu; a stored choice that hides every one (an edited
  // file) shows them all rather than a menu with nothing to play.
  const game::ParentSettings parent = game::ParentSettings::Of(world);
  std::vector<game::ActivityDescriptor> shown;
  for (const game::ActivityDescriptor& entry : game::PlayableActivities())
    if (parent.Shows(entry.id)) shown.push_back(entry);
  if (shown.empty())
    shown.assign(game::PlayableActivities().begin(), game::PlayableActivities().end());
  ActivityMenu menu = BuildActivityMenu(world, shown);
  // The menu keeps a banner at the bottom of the screen, below the tiles and the level pages.
  menu.topCanvas->gameObject().AddComponent<game::AdBanner>();
}

}  // namespace scenes
