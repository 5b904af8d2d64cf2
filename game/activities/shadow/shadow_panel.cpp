#include "game/activities/shadow/shadow_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/kit/drag_piece.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/shadow/shadow_activity_manager.h"
#include "game/activities/shadow/shadow_pieces.h"

namespace game {

namespace {

using engine::GameObject;
using namespace engine::ui_build;  // the shared UI builders

constexpr const char* PUT_SOUND = "Shadow/put";
constexpr const char* ADVANCE_SOUND = "Shadow/advance";

// Two rows across the play canvas, below the star bar: five pieces of a fingertip and more fit
// side by side.
constexpr engine::Vec2 PICTURES_AT{0, 110}, SHADOWS_AT{0, -200};
constexpr engine::Vec2 ROW_SIZE{1200, 220};
constexpr float PIECE_SIDE = 190;
constexpr float PIECE_SPACING = 30;

GameObject& BuildRow(engine::World& world, engine::Transform& panel, const char* name,
                     engine::Vec2 at) {
  GameObject& row = Box(world, name, panel, at, ROW_SIZE);
  auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = PIECE_SPACING;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

// The parts pictures and shadows share: a picture keeping its shape and a collider.
GameObject& BuildPiece(engine::World& world, engine::Transform& row, const char* name) {
  GameObject& piece = Box(world, name, row, {0, 0}, {PIECE_SIDE, PIECE_SIDE});
  piece.AddComponent<engine::Image>().preserveAspect = true;
  piece.AddComponent<engine::BoxCollider2D>();
  return piece;
}

GameObject& BuildPicture(engine::World& world, engine::Transform& row) {
  GameObject& picture = BuildPiece(world, row, "Picture");
  picture.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
  picture.AddComponent<ShadowImageData>();
  // Its own canvas, so the held picture can be drawn above the other pieces.
  picture.AddComponent<engine::Canvas>();
  picture.AddComponent<DragPiece>();
  return picture;
}

GameObject& BuildShadow(engine::World& world, engine::Transform& row) {
  GameObject& shadow = BuildPiece(world, row, "Shadow");
  shadow.AddComponent<ShadowActivityImage>();
  return shadow;
}

}  // namespace

GameObject& BuildShadowPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<ShadowActivityManager>(context, "ShadowPanel");
  engine::Transform& panel = manager.transform();
  // The shadows' row first, so a held picture passing over it is drawn in front.
  manager.shadowsPanel = &BuildRow(world, panel, "Shadows", SHADOWS_AT);
  manager.imagesPanel = &BuildRow(world, panel, "Pictures", PICTURES_AT);
  manager.imageTemplate = [](engine::World& world, engine::Transform* row) -> GameObject& {
    return BuildPicture(world, *row);
  };
  manager.shadowImageTemplate = [](engine::World& world, engine::Transform* row) -> GameObject& {
    return BuildShadow(world, *row);
  };
  manager._audioSource = &manager.gameObject().AddComponent<engine::AudioSource>();
  manager._putSound = engine::AudioSystem::LoadClip(world, PUT_SOUND);
  manager._advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  manager.bursts = BuildFeedbackBursts(context, panel);
  return manager.gameObject();
}

}  // namespace game
