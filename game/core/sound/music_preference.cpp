/*
 * Reads and stores the music toggle's choice under one key in the world's Preferences.
 */
#include "game/core/sound/music_preference.h"

#include "engine/core/world.h"
#include "engine/io/preferences.h"

namespace game {

namespace {
constexpr const char* MUSIC_ON_KEY = "musicOn";
}  // namespace

bool MusicWanted(const engine::World& world) {
  const engine::Preferences* preferences = world.Get<engine::Preferences>();
  // True both without preferences and before a choice was stored, so only a stored false turns the
  // music off.
  return !preferences || preferences->GetBool(MUSIC_ON_KEY).value_or(true);
}

void RememberMusicWanted(engine::World& world, bool wanted) {
  engine::Preferences* preferences = world.Get<engine::Preferences>();
  if (!preferences) return;
  preferences->SetBool(MUSIC_ON_KEY, wanted);
  preferences->Save();
}

}  // namespace game
