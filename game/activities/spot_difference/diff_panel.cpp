#include "game/activities/spot_difference/diff_panel.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/spot_difference/diff_activity_manager.h"
#include "game/activities/spot_difference/diff_canvas_manager.h"
#include "game/activities/spot_difference/diff_level_table.h"
#include "game/activities/spot_difference/score_manager.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/stars_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui_build::Box;
using engine::ui_build::CatchPointer;
using engine::ui_build::Fill;

// Layout on the 1280 x 768 reference screen, in canvas units; a picture shows one canvas unit
// per pixel, so the table's hotspots are canvas units too.
constexpr float PICTURE_GAP = 40;
constexpr float PICTURE_Y = -40;  // below the star bar
constexpr float SCORE_ROW_Y = -330;
constexpr Vec2 SCORE_ROW_SIZE{640, 64};
constexpr float SCORE_MARK_SIZE = 56;
constexpr float SCORE_MARK_SPACING = 14;
constexpr const char* MARK_PICTURE = "DifferenceActivity/mark";
constexpr const char* LIKE_PICTURES[] = {"DifferenceActivity/like_0", "DifferenceActivity/like_1",
                                         "DifferenceActivity/like_2"};
constexpr const char* PAINT_SOUND = "Sounds/paint";
constexpr const char* MISS_SOUND = "Sounds/miss";

// The trail's rectangle: with the pivot steps of a find, its lower-left corner (where the pen
// sits) ends half the hotspot's width and height from the hotspot's centre, so the ring passes
// round the hotspot's corners.
constexpr Vec2 TRAIL_RECT_SIZE{150, 112.5f};
constexpr float TRAIL_WIDTH = 0.08f;  // world units
// The ring stays drawn until the level ends: its points outlive any level.
constexpr float TRAIL_SECONDS = 3600;
const engine::Gradient TRAIL_COLORS =
    engine::Gradient::Between(engine::Color::Rgb(0xFF3D7F), engine::Color::Rgb(0xFF9E2C));

// Without an audio system the clip is null and the panel is still built.
engine::AudioClipPtr Clip(engine::World& world, const char* path) {
  engine::AudioSystem* audio = engine::AudioSystem::Of(world);
  return audio ? audio->Load(path) : nullptr;
}

// Drawn just above the panel's canvas, below the shell's dialogs.
int EffectOrder(const engine::Transform& parent) {
  // The nearest canvas from the parent upwards decides: an effective order of 10 gives 11 for the
  // effects. With no canvas found the order is 1.
  const engine::Canvas* canvas = parent.gameObject().GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->EffectiveSortingOrder() + 1 : 1;
}

engine::Prefab TrailTemplate(int sortingOrder) {
  return [sortingOrder](engine::World& world, engine::Transform* parent) -> GameObject& {
    GameObject& ring = engine::CreateUIObject(world, "TrailObject", parent);
    engine::RectOf(ring)->SetSizeDelta(TRAIL_RECT_SIZE);
    GameObject& pen = engine::CreateUIObject(world, "Pen", &ring.transform());
    engine::RectOf(pen)->SetAnchors({0, 0}, {0, 0});
    engine::RectOf(pen)->SetSizeDelta({0, 0});
    engine::RectOf(pen)->SetAnchoredPosition({0, 0});
    auto& trail = pen.AddComponent<engine::TrailRenderer>();
    trail.time = TRAIL_SECONDS;
    trail.startWidth = TRAIL_WIDTH;
    trail.endWidth = TRAIL_WIDTH;
    trail.numCapVertices = 3;
    trail.colorGradient = TRAIL_COLORS;
    trail.sortingOrder = sortingOrder;
    ring.SetActive(false);  // shown once placed on its hotspot
    return ring;
  };
}

engine::Prefab ScoreMark() {
  return [](engine::World& world, engine::Transform* parent) -> GameObject& {
    GameObject& mark = engine::CreateUIObject(world, "ScoreMark", parent);
    engine::RectOf(mark)->SetSizeDelta({SCORE_MARK_SIZE, SCORE_MARK_SIZE});
    engine::ui_build::Picture(mark, MARK_PICTURE).raycastTarget = false;
    return mark;
  };
}

// What BuildPicture hands back to BuildLevel. hotspots[i] covers difference i of the table, an
// order the pairing of the two pictures depends on.
struct Picture {
  engine::Image* image;
  std::vector<engine::Ref<GameObject>> hotspots;
};

// One picture with a tap target over each difference; a tap anywhere else on it is a miss.
Picture BuildPicture(engine::World& world, GameObject& level, const std::string& name, float x,
                     const DiffLevel& table, DiffCanvasManager& canvas,
                     DiffActivityManager& manager) {
  GameObject& o = Box(world, name, level.transform(), {x, PICTURE_Y}, table.size);
  auto& image = o.AddComponent<engine::Image>();
  auto& miss = o.AddComponent<engine::EventTrigger>();
  miss.AddListener(
      engine::EventTriggerType::PointerDown,
      [target = engine::Ref<DiffCanvasManager>(canvas),
       picture = engine::Ref<engine::Image>(image)](const engine::PointerEventData& e) {
        if (target && picture) target->OnMissClick(*picture, e.position);
      });
  Picture built{&image, {}};
  for (std::size_t i = 0; i < table.differences.size(); ++i) {
    const engine::Rect& r = table.differences[i];
    GameObject& spot =
        engine::CreateUIObject(world, "Difference" + std::to_string(i), &o.transform());
    engine::RectTransform& rect = *engine::RectOf(spot);
    rect.SetAnchors({0, 1}, {0, 1});  // the table measures from the picture's top-left
    rect.SetSizeDelta({r.width, r.height});
    rect.SetAnchoredPosition({r.x + r.width / 2, -(r.y + r.height / 2)});
    CatchPointer(spot);  // invisible, still a target
    spot.AddComponent<engine::EventTrigger>().AddListener(
        engine::EventTriggerType::PointerDown,
        [target = engine::Ref<DiffActivityManager>(manager),
         index = static_cast<int>(i)](const engine::PointerEventData&) {
          if (target) target->OnDiffClicked(index);
        });
    built.hotspots.emplace_back(spot);
  }
  return built;
}

// The row starts empty. ScoreManager fills it from the template when its Set is called with the
// number of marks, and the layout group centres them.
ScoreManager& BuildScoreRow(engine::World& world, GameObject& level) {
  GameObject& row = Box(world, "ScoreRow", level.transform(), {0, SCORE_ROW_Y}, SCORE_ROW_SIZE);
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  // Nine marks take 9 * 56 + 8 * 14 = 616 of the row's 640 units.
  layout.spacing = SCORE_MARK_SPACING;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  auto& score = row.AddComponent<ScoreManager>();
  score.scoreImageTemplate = ScoreMark();
  return score;
}

std::vector<engine::Ref<engine::ParticleBurst>> BuildLikeParticles(engine::World& world,
                                                                   GameObject& level,
                                                                   int sortingOrder) {
  std::vector<engine::Ref<engine::ParticleBurst>> bursts;
  for (const char* picture : LIKE_PICTURES) {
    GameObject& o = Box(world, "Like", level.transform(), {0, PICTURE_Y}, {0, 0});
    auto& burst = o.AddComponent<engine::ParticleBurst>();
    burst.sprite = engine::Resources::LoadSprite(world, picture);
    burst.count = 14;
    burst.startSize = 0.45f;
    burst.endSize = 0.15f;
    burst.sortingOrder = sortingOrder;
    // The thumbs-up must stay a thumbs-up: the pictures start and stay nearly upright.
    burst.maxStartAngle = 10;
    burst.maxSpin = 4;
    bursts.emplace_back(burst);
  }
  return bursts;
}

// Builds one level and wires it up completely before hiding it. The index only names the object;
// the caller keeps the levels in order.
GameObject& BuildLevel(const PanelContext& context, GameObject& panel, DiffCanvasManager& canvas,
                       const DiffLevel& table, std::size_t index) {
  engine::World& world = context.world;
  GameObject& level = Fill(world, "Level" + std::to_string(index), panel.transform());
  auto& manager = level.AddComponent<DiffActivityManager>();
  manager.diffCanvasManager = &canvas;
  manager.leftImagePath = table.leftPicture;
  manager.rightImagePath = table.rightPicture;
  manager._audioSource = &level.AddComponent<engine::AudioSource>();
  manager._paintSound = Clip(world, PAINT_SOUND);

  // Half a picture plus half the gap: for pictures 600 wide, (600 + 40) / 2 = 320, so they span
  // -620 to -20 and 20 to 620 and leave 40 units between them.
  const float offset = (table.size.x + PICTURE_GAP) / 2;
  // Both calls read the same table entry, so the two hotspot lists have equal length and matching
  // order.
  Picture left = BuildPicture(world, level, "LeftPicture", -offset, table, canvas, manager);
  Picture right = BuildPicture(world, level, "RightPicture", offset, table, canvas, manager);
  manager.leftImage = left.image;
  manager.rightImage = right.image;
  manager.leftDifferences = std::move(left.hotspots);
  manager.rightDifferences = std::move(right.hotspots);

  // Trails and particles share one order, taken from the canvas above the panel.
  const int effects = EffectOrder(context.parent);
  manager.leftTrailObjectTemplate = TrailTemplate(effects);
  manager.rightTrailObjectTemplate = TrailTemplate(effects);
  manager.likeParticles = BuildLikeParticles(world, level, effects);
  manager.scoreManager = &BuildScoreRow(world, level);
  level.SetActive(false);  // the panel shows the level of the record
  return level;
}

std::vector<DiffLevel> LevelTable(const engine::World& world) {
  if (const engine::Resources* resources = world.Get<engine::Resources>())
    return LoadDiffLevels(resources->root());
  engine::Log::Warning(
      "spot the difference: no resources folder, so no level table; the panel stays empty");
  return {};
}

}  // namespace

std::vector<std::string> DiffLevelPictures(engine::World& world, const ActivityData&, int level) {
  const std::vector<DiffLevel> table = LevelTable(world);
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return {};
  const DiffLevel& shown = table[static_cast<std::size_t>(level)];
  // The score row's marks are made as the level starts.
  return {DiffPicturePath(shown.leftPicture), DiffPicturePath(shown.rightPicture), MARK_PICTURE};
}

GameObject& BuildDiffPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& canvas = BuildPanelRoot<DiffCanvasManager>(context, "DiffPanel");
  GameObject& panel = canvas.gameObject();
  canvas._audioSource = &panel.AddComponent<engine::AudioSource>();
  canvas._missSound = Clip(world, MISS_SOUND);

  const std::vector<DiffLevel> table = LevelTable(world);
  for (std::size_t i = 0; i < table.size(); ++i)
    canvas.levels.emplace_back(BuildLevel(context, panel, canvas, table[i], i));
  return panel;
}

}  // namespace game
