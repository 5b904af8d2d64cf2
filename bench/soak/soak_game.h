#pragma once
// The game both soaks play: installed as the tests install it, in a data folder of its own, on
// the title page, without ads (an interstitial would only wait for a close).

#include "engine/backend/sdl_image_codec.h"
#include "engine/core/world.h"
#include "platform/platform_services.h"
#include "platform/service_settings.h"
#include "scenes/scene_list.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/game_services.h"
#include "tests/support/scene_harness.h"

namespace soak {

struct SoakGame {
  SoakGame() {
    engine::World& w = h.world();
    testing_support::InstallGameContent(w, folder.path(), codec);
    platform::ServiceSettings services;
    services.adsOff = true;
    platform::InstallPlatformServices(w, services, folder.path());
    scenes::RegisterAll(w);
    h.LoadScene(scenes::kFirstScene);
    h.StepFrames(1);
  }

  testing_support::TempFolder folder;
  engine::SdlImageCodec codec;
  testing_support::SceneHarness h;
};

}  // namespace soak
