#include "game/activities/image_match/image_match_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/image_match/image_match_canvas.h"
#include "game/activities/image_match/load_panel_handler.h"
#include "game/activities/image_match/object_handler.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/panel_root.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;

// On the 1280 x 768 reference: the pile on the left, below the star bar; the machine on the
// right. The pile's rectangle is where the pictures' centres may land.
constexpr Vec2 PILE_AT{-215, -45};
constexpr Vec2 PILE_SIZE{730, 540};
// Measured about their centres, the pile ends at x 150 and the machine starts at 265, so a
// 150-unit picture landing on the pile's right edge reaches 225 and stays clear of the machine.
constexpr Vec2 MACHINE_AT{430, -60};
constexpr Vec2 MACHINE_SIZE{330, 500};
constexpr Vec2 PLACE_SIZE{118, 118};
constexpr float PLACES_Y = 95;
constexpr float PLACES_X = 72;
constexpr Vec2 HOLE_AT{0, -120};
// Two leaves side by side cover the 240 x 150 hole exactly, and each one sliding out by its own
// 120 uncovers it fully.
constexpr Vec2 LEAF_SIZE{120, 150};

constexpr const char* MACHINE = "ImageMatch/machine";
constexpr const char* PLACE = "ImageMatch/place";
constexpr const char* HOLE = "ImageMatch/hole";
constexpr const char* LEFT_LEAF = "ImageMatch/door_left";
constexpr const char* RIGHT_LEAF = "ImageMatch/door_right";
constexpr const char* DROP = "ImageMatch/drop";
constexpr const char* ADVANCE_SOUND = "Sounds/gain";
constexpr const char* MISS_SOUND = "Sounds/miss";
constexpr const char* PUT_SOUND = "ImageMatch/put";
constexpr const char* MOTION_SOUND = "ImageMatch/doors";

// A picture of the pile: its own canvas, so it can be raised above the others while held.
engine::Prefab PictureTemplate() {
  return [](engine::World& world, engine::Transform* parent) -> GameObject& {
    GameObject& picture = engine::CreateUIObject(world, "Picture", parent);
    auto& canvas = picture.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    picture.AddComponent<engine::Image>().preserveAspect = true;
    picture.AddComponent<DragPiece>();
    picture.AddComponent<ObjectHandler>();
    return picture;
  };
}

GameObject& Decoration(engine::World& world, const char* name, engine::Transform& parent, Vec2 at,
                       Vec2 size, const char* picture) {
  GameObject& o = Box(world, name, parent, at, size);
  // Decorations let the pointer through, so a press or a drop on a place or a door leaf still
  // counts for the machine behind it.
  Picture(o, picture, Fit::Stretch).raycastTarget = false;
  return o;
}

LoadPanelHandler& BuildMachine(const PanelContext& context, engine::Transform& panel) {
  engine::World& world = context.world;
  GameObject& machine = Box(world, "Machine", panel, MACHINE_AT, MACHINE_SIZE);
  Picture(machine, MACHINE, Fit::Stretch);  // the drop target, and pressed to take one out
  auto& handler = machine.AddComponent<LoadPanelHandler>();
  handler.door = &machine;
  engine::Transform& body = machine.transform();
  handler.leftPlace =
      &Decoration(world, "LeftPlace", body, {-PLACES_X, PLACES_Y}, PLACE_SIZE, PLACE);
  handler.rightPlace =
      &Decoration(world, "RightPlace", body, {PLACES_X, PLACES_Y}, PLACE_SIZE, PLACE);
  Decoration(world, "Hole", body, HOLE_AT, {2 * LEAF_SIZE.x, LEAF_SIZE.y}, HOLE);
  handler.leftDoor = &Decoration(world, "LeftDoor", body, HOLE_AT - Vec2{LEAF_SIZE.x / 2, 0},
                                 LEAF_SIZE, LEFT_LEAF);
  handler.rightDoor = &Decoration(world, "RightDoor", body, HOLE_AT + Vec2{LEAF_SIZE.x / 2, 0},
                                  LEAF_SIZE, RIGHT_LEAF);

  handler.likeParticles = BuildFeedbackBursts(context, panel);
  const FeedbackBursts splash = BuildFeedbackBursts(context, panel, {.likes = {DROP}});
  handler.waterSplash = splash.likeParticles.front();
  handler._audioSource = &machine.AddComponent<engine::AudioSource>();
  handler._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  handler._missSound = engine::AudioSystem::LoadClip(world, MISS_SOUND);
  handler._putSound = engine::AudioSystem::LoadClip(world, PUT_SOUND);
  handler._motionSound = engine::AudioSystem::LoadClip(world, MOTION_SOUND);
  return handler;
}

}  // namespace

GameObject& BuildImageMatchPanel(const PanelContext& context) {
  auto& manager = BuildPanelRoot<ImageMatchCanvas>(context, "ImageMatchPanel");
  engine::Transform& panel = manager.transform();
  GameObject& pile = Box(context.world, "ObjectsPanel", panel, PILE_AT, PILE_SIZE);
  LoadPanelHandler& machine = BuildMachine(context, panel);
  // The machine needs the pile: without it ReturnObject leaves a picture where it is, and
  // CheckObjects takes the first matching pair for the last.
  machine.objectsPanel = &pile;
  manager.objectsPanel = &pile;
  manager.loadPanelHandler = &machine;
  manager.objectTemplate = PictureTemplate();
  return manager.gameObject();
}

}  // namespace game
