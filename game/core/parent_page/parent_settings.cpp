#include "game/core/parent_page/parent_settings.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "game/core/registry/activity_registry.h"
#include "platform/ad_network.h"

namespace game {

namespace {

constexpr std::string_view MUSIC_VOLUME_KEY = "parent.musicVolume";
constexpr std::string_view EFFECTS_VOLUME_KEY = "parent.effectsVolume";
constexpr std::string_view RELAXED_MODE_KEY = "parent.relaxedMode";
constexpr std::string_view ADS_ON_KEY = "parent.adsOn";
constexpr std::string_view HIDDEN_ACTIVITIES_KEY = "parent.hiddenActivities";

void WarnUnread(std::string_view key, std::string_view text) {
  engine::Log::Warning("parent settings: \"" + std::string(text) + "\" under \"" +
                       std::string(key) + "\" does not read; the default is used");
}

void ReadVolume(const engine::SettingsStore& store, std::string_view key, int& volume) {
  if (!store.HasKey(key)) return;
  const std::string text = store.GetString(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > ParentSettings::FULL_VOLUME) {
    WarnUnread(key, text);
    return;
  }
  volume = value;
}

void ReadSwitch(const engine::SettingsStore& store, std::string_view key, bool& on) {
  if (!store.HasKey(key)) return;
  const std::string text = store.GetString(key);
  if (text == "true" || text == "false")
    on = text == "true";
  else
    WarnUnread(key, text);
}

// The hidden activities are their names, comma-separated: "CUBE,SUM".
void ReadHidden(const engine::SettingsStore& store, std::set<ActivityID>& hidden) {
  const std::string text = store.GetString(HIDDEN_ACTIVITIES_KEY);
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    const auto activities = PlayableActivities();
    const auto named = std::ranges::find(activities, name, &ActivityDescriptor::name);
    if (named != activities.end())
      hidden.insert(named->id);
    else
      WarnUnread(HIDDEN_ACTIVITIES_KEY, name);
  }
}

}  // namespace

ParentSettings ParentSettings::Read(const engine::SettingsStore& store) {
  ParentSettings settings;
  ReadVolume(store, MUSIC_VOLUME_KEY, settings.musicVolume);
  ReadVolume(store, EFFECTS_VOLUME_KEY, settings.effectsVolume);
  ReadSwitch(store, RELAXED_MODE_KEY, settings.relaxedMode);
  ReadSwitch(store, ADS_ON_KEY, settings.adsOn);
  ReadHidden(store, settings.hiddenActivities);
  return settings;
}

void ParentSettings::Write(engine::SettingsStore& store) const {
  store.SetString(MUSIC_VOLUME_KEY, std::to_string(musicVolume));
  store.SetString(EFFECTS_VOLUME_KEY, std::to_string(effectsVolume));
  store.SetString(RELAXED_MODE_KEY, relaxedMode ? "true" : "false");
  store.SetString(ADS_ON_KEY, adsOn ? "true" : "false");
  std::string hidden;
  for (const ActivityID id : hiddenActivities)
    hidden += (hidden.empty() ? "" : ",") + std::string(ActivityIDName(id));
  store.SetString(HIDDEN_ACTIVITIES_KEY, hidden);
}

ParentSettings ParentSettings::Of(const engine::World& world) {
  const engine::SettingsStore* store = world.Get<engine::SettingsStore>();
  return store ? Read(*store) : ParentSettings();
}

void ApplyParentSettings(engine::World& world, const ParentSettings& settings) {
  if (engine::AudioSystem* audio = world.Get<engine::AudioSystem>()) {
    constexpr float PERCENT = 100;
    audio->SetChannelVolume(engine::AudioChannel::Music,
                            static_cast<float>(settings.musicVolume) / PERCENT);
    audio->SetChannelVolume(engine::AudioChannel::Effects,
                            static_cast<float>(settings.effectsVolume) / PERCENT);
  }
  if (auto* network = world.Get<platform::AdNetwork>()) network->SetAdsAllowed(settings.adsOn);
}

}  // namespace game
