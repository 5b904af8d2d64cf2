#include "scenes/game_services.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/io/data_folder.h"
#include "engine/io/settings_store.h"
#include "engine/tween/tween_system.h"
#include "game/drawing/section/leftover_saves.h"
#include "platform/platform_services.h"

namespace scenes {

engine::AudioSystem& InstallGameServices(engine::World& world, const GameServiceOptions& options) {
  engine::InstallTweens(world);
  engine::AudioSystem& audio = options.installAudio
                                   ? options.installAudio(world, options.resourceDir)
                                   : engine::InstallNullAudio(world, options.resourceDir);
  audio.SetMuted(options.muted);
  // A folder that cannot be made is reported once, by the settings store when it cannot save.
  std::string unusable;
  engine::DataFolder::Ensure(options.dataFolder, &unusable);
  world.Add(std::make_unique<engine::SettingsStore>(options.dataFolder));
  // What a save of a drawing cut short left behind goes now, as the settings' temporaries do.
  game::drawing::ClearUnfinishedSaves(world);
  if (options.platform)
    platform::InstallPlatformServices(world, *options.platform, options.dataFolder);
  return audio;
}

}  // namespace scenes
