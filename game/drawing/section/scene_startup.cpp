#include "game/drawing/section/scene_startup.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/drawing/section/drawing_scenes.h"
#include "game/services/ads/ads_manager.h"

namespace game::drawing {

namespace {
using Event = AdPackage::AdEvent::Event;
}

void SceneStartup::Start() {
  engine::World& world = gameObject().world();
  AdsManager& ads = AdsManager::FindOrCreate(world);
  if (world.activeSceneName() == ALBUM_SCENE) {
    ads.ShowAdvertisement(Event::ON_LOAD_ALBUM_SCENE);
  } else if (world.activeSceneName() == GAME_SCENE) {
    ads.HideAdvertisement();
    ads.ShowAdvertisement(Event::ON_LOAD_GAME_SCENE);
  }
}

void SceneStartup::OnDestroy() {
  if (AdsManager* ads = AdsManager::instance(gameObject().world())) ads->HideAdvertisement();
}

}  // namespace game::drawing
