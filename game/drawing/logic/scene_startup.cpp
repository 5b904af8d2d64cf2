/*
 * Chooses an ad event by the active scene's name at the start and hides the ad when the component
 * is destroyed. A scene that is neither the album nor the game asks for no ad.
 */
#include "game/drawing/logic/scene_startup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/drawing/logic/drawing_scenes.h"
#include "game/drawing/utility/ads_manager.h"

namespace Fernhollow::Brushvale::Logic {

namespace {
using Event = Utility::AdPackage::AdEvent::Event;
}

void SceneStartup::Start() {
  engine::World& world = gameObject().world();
  Utility::AdsManager& ads = Utility::AdsManager::FindOrCreate(world);
  if (world.activeSceneName() == ALBUM_SCENE) {
    ads.ShowAdvertisment(Event::ON_LOAD_ALBUM_SCENE);
  } else if (world.activeSceneName() == GAME_SCENE) {
    ads.HideAdvertisment();
    ads.ShowAdvertisment(Event::ON_LOAD_GAME_SCENE);
  }
}

void SceneStartup::OnDestroy() {
  // Unlike Start, this does not create a missing manager, so teardown leaves none behind.
  if (Utility::AdsManager* ads = Utility::AdsManager::instance(gameObject().world()))
    ads->HideAdvertisment();
}

}  // namespace Fernhollow::Brushvale::Logic
