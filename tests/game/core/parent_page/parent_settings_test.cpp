// The grown-ups' settings as the settings store keeps them: written and read back whole, and a
// value someone damaged costs only itself.
#include "game/core/parent_page/parent_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/settings_store.h"
#include "tests/engine/io/temp_folder.h"

namespace {

TEST(ParentSettings, WhatIsWrittenIsReadBackInTheNextGame) {
  testing_support::TempFolder folder;
  game::ParentSettings chosen;
  chosen.musicVolume = 35;
  chosen.effectsVolume = 0;
  chosen.relaxedMode = true;
  chosen.adsOn = false;
  chosen.hiddenActivities = {game::ActivityID::CUBE, game::ActivityID::MEMORY};
  {
    engine::SettingsStore store(folder.path());
    chosen.Write(store);
  }
  const engine::SettingsStore store(folder.path());
  const game::ParentSettings read = game::ParentSettings::Read(store);
  EXPECT_EQ(read.musicVolume, 35);
  EXPECT_EQ(read.effectsVolume, 0);
  EXPECT_TRUE(read.relaxedMode);
  EXPECT_FALSE(read.adsOn);
  EXPECT_EQ(read.hiddenActivities, chosen.hiddenActivities);
  EXPECT_FALSE(store.GetString("jsonDatav15").find("parent") != std::string::npos);
}

TEST(ParentSettings, ADamagedValueKeepsItsDefaultAndTheOthersRead) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {{"parent.musicVolume", "loud"},
                        {"parent.musicVolume", "101"},
                        {"parent.musicVolume", "-5"},
                        {"parent.musicVolume", "40%"},
                        {"parent.effectsVolume", ""},
                        {"parent.relaxedMode", "yes"},
                        {"parent.adsOn", "1"},
                        {"parent.hiddenActivities", "NOPE"},
                        {"parent.hiddenActivities", ",,,"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
    testing_support::TempFolder folder;
    engine::SettingsStore store(folder.path());
    store.SetString("parent.effectsVolume", "20");
    store.SetString(c.key, c.text);
    const game::ParentSettings read = game::ParentSettings::Read(store);
    const game::ParentSettings defaults;
    if (std::string(c.key) == "parent.musicVolume") EXPECT_EQ(read.musicVolume, 100);
    if (std::string(c.key) != "parent.effectsVolume") EXPECT_EQ(read.effectsVolume, 20);
    if (std::string(c.key) == "parent.effectsVolume") EXPECT_EQ(read.effectsVolume, 100);
    EXPECT_EQ(read.relaxedMode, defaults.relaxedMode);
    EXPECT_EQ(read.adsOn, defaults.adsOn);
    EXPECT_TRUE(read.hiddenActivities.empty());
  }
}

}  // namespace
