#include "game/activities/find_odd/find_odd_panel.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/find_odd/find_the_odd_data.h"
#include "game/activities/find_odd/find_the_odd_manager.h"
#include "game/activities/find_odd/image_data.h"
#include "game/activities/find_odd/odd_group.h"
#include "game/activities/kit/panel_root.h"
#include "game/activities/kit/record_at_level.h"
#include "game/core/play/panel_context.h"

namespace game {

namespace {

using engine::GameObject;
using namespace engine::ui_build;

constexpr engine::Vec2 GRID_AT{0, -50};  // below the star bar
// Room for the groups of OddGroupGridFor with the spacing below: four cells of 250 take 4 * 250 +
// 3 * 36 = 1108 of the width, and two rows of 230 take 2 * 230 + 36 = 496 of the height.
constexpr engine::Vec2 GRID_SIZE{1160, 560};
constexpr engine::Vec2 GRID_SPACING{36, 36};
constexpr float PICTURE_SHARE = 0.84f;  // of the card
constexpr const char* CARD = "FindTheOddActivity/card";
constexpr const char* ADVANCE_SOUND = "Sounds/gain";
constexpr const char* MISS_SOUND = "Sounds/miss";

// A picture: a card that takes the tap, the family's picture on it.
engine::Prefab PictureTemplate() {
  return [](engine::World& world, engine::Transform* parent) -> GameObject& {
    GameObject& card = engine::CreateUIObject(world, "Picture", parent);
    Picture(card, CARD, Fit::Stretch);
    card.AddComponent<engine::Button>();
    auto& data = card.AddComponent<ImageData>();
    GameObject& art = engine::CreateUIObject(world, "Art", &card.transform());
    engine::RectOf(art)->SetAnchors({0.5f * (1 - PICTURE_SHARE), 0.5f * (1 - PICTURE_SHARE)},
                                    {0.5f * (1 + PICTURE_SHARE), 0.5f * (1 + PICTURE_SHARE)});
    engine::RectOf(art)->SetSizeDelta({0, 0});
    auto& image = art.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;  // the card takes the tap
    data.picture = &image;
    return card;
  };
}

}  // namespace

std::vector<std::string> FindTheOddLevelPictures(engine::World&, const ActivityData& record,
                                                 int level) {
  // The copy's cursor moves on group by group as the level's own groups will.
  auto at = RecordAtLevel<FindTheOddData>(record, level);
  std::vector<std::string> pictures = {CARD};
  for (int group = 0; group < at.GetLevelPuzzleCount(); ++group) {
    const std::string family = at.GetCurrentImageName();
    for (const bool odd : {true, false}) pictures.push_back(OddPicturePath(family, odd));
  }
  return pictures;
}

GameObject& BuildFindTheOddPanel(const PanelContext& context) {
  engine::World& world = context.world;
  auto& manager = BuildPanelRoot<FindTheOddManager>(context, "FindTheOddPanel");

  GameObject& grid = Box(world, "PlayPanel", manager.transform(), GRID_AT, GRID_SIZE);
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.spacing = GRID_SPACING;
  layout.childAlignment = engine::TextAnchor::MiddleCenter;
  auto& panel = grid.AddComponent<PlayPanelManager>();
  panel.activity = &manager;
  panel.imageTemplate = PictureTemplate();
  panel.bursts = BuildFeedbackBursts(context, manager.transform());
  panel.audioSource = &manager.gameObject().AddComponent<engine::AudioSource>();
  panel.advanceSound = engine::AudioSystem::LoadClip(world, ADVANCE_SOUND);
  panel.missSound = engine::AudioSystem::LoadClip(world, MISS_SOUND);
  manager.playPanelManager = &panel;
  return manager.gameObject();
}

}  // namespace game
