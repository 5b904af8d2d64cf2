#include "game/activities/colour_match/colour_match_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/colour_match/color_match_image_handler.h"
#include "game/activities/colour_match/match_color_activity.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/panel_root.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;

constexpr float PICTURE_SIZE = 180;  // canvas units
constexpr float ROW_SPACING = 48;
// Wide enough for five pictures: 5 * 180 + 4 * 48 = 1092 of the 1200 units.
constexpr Vec2 ROW_SIZE{1200, PICTURE_SIZE};
constexpr float TOP_ROW_Y = 120;
constexpr float BOTTOM_ROW_Y = -220;
constexpr const char* ROW_BACK = "ColorMatchActivity/row";
constexpr const char* ADVANCE_SOUND = "Sounds/gain";

// A picture of either row; the bottom one is the one the child drags.
engine::Prefab PictureTemplate(bool draggable) {
  return [draggable](engine::World& world, engine::Transform* parent) -> GameObject& {
    GameObject& picture = engine::CreateUIObject(world, draggable ? "Bottom" : "Top", parent);
    engine::RectOf(picture)->SetSizeDelta({PICTURE_SIZE, PICTURE_SIZE});
    auto& image = picture.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = draggable;  // the top pictures let the drop through
    auto& collider = picture.AddComponent<engine::BoxCollider2D>();
    collider.isTrigger = true;
    if (draggable) {
      picture.AddComponent<DragPiece>();
      picture.AddComponent<ColorMatchImageHandler>();
    }
    return picture;
  };
}

GameObject& BuildRow(engine::World& world, engine::Transform& panel, const char* name, float y) {
  // The backing is a separate box, 20 units larger on each side, and not a child of the row, where
  // the layout would place it as a picture and the activity would count it as one.
  GameObject& back =
      Box(world, std::string(name) + "Back", panel, {0, y}, {ROW_SIZE.x + 40, ROW_SIZE.y + 40});
  Picture(back, ROW_BACK, Fit::Stretch).raycastTarget = false;
  GameObject& row = Box(world, name, panel, {0, y}, ROW_SIZE);
  // The activity switches this layout on to place a new level's pictures and off again afterwards.
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = ROW_SPACING;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

}  // namespace

GameObject& BuildColourMatchPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<MatchColorActivity>(context, "ColourMatchPanel");
  engine::Transform& panel = manager.transform();
  manager.topPanel = &BuildRow(world, panel, "TopRow", TOP_ROW_Y);
  manager.bottomPanel = &BuildRow(world, panel, "BottomRow", BOTTOM_ROW_Y);
  manager.topImageTemplate = PictureTemplate(false);
  manager.bottomImageTemplate = PictureTemplate(true);
  manager.bursts = BuildFeedbackBursts(context, panel);
  manager._audioSource = &manager.gameObject().AddComponent<engine::AudioSource>();
  manager._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  return manager.gameObject();
}

}  // namespace game
