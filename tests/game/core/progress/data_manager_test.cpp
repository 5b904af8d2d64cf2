#include "game/core/progress/data_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "game/core/progress/game_data_json.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/core/progress/fresh_record_text.h"
#include "tests/support/scene_harness.h"

using engine::SettingsStore;
using engine::World;
using game::ActivityID;
using game::DataManager;
using testing_support::SceneHarness;
using testing_support::TempFolder;

namespace {

// Copies set aside use this key followed by ".unreadable." or ".repaired."; the tests spell those
// longer keys out, so a change here has to be made there too.
constexpr const char* kKey = "jsonDatav15";

// Runs game code in a component's Update, as an activity tile or a level would.
struct OnUpdate : engine::Component {
  std::function<void()> action;
  void Update() override {
    // The exchange empties the member before the call, so an action runs in one frame only, and
    // one that it sets itself would wait for the next frame.
    if (action) std::exchange(action, nullptr)();
  }
};

// The count lives outside the component, so it can still be read after the object carrying the
// component is destroyed.
struct StartCounter : engine::Component {
  int* starts;
  explicit StartCounter(int* s) : starts(s) {}
  void Start() override { ++*starts; }
};

// One run of the game on a data folder: a settings store and a menu scene whose object carries
// the record owner.
struct GameRun {
  // The store joins the world before the scene loads, so the record owner made by the scene can
  // find it. The scene is registered by name so that a test can load it again, and its function
  // captures this, so a GameRun has to stay where it was built.
  explicit GameRun(const std::filesystem::path& folder) {
    store = &harness.world().Add(std::make_unique<SettingsStore>(folder));
    harness.world().RegisterScene("ActivityMenuScene", [this](World& w) {
      engine::GameObject& owner = DataManager::CreateObject(w);
      owner.AddComponent<StartCounter>(&managerStarts);
      // A second load of the scene overwrites this pointer with the new tile.
      tile = &w.CreateObject("Tile").AddComponent<OnUpdate>();
    });
    harness.LoadScene("ActivityMenuScene");
  }
  // Needs a live owner in the world, which the constructor provides by loading the scene.
  DataManager& manager() { return *DataManager::Find(harness.world()); }
  // Reads through the run's own store; a test that cares about the disk opens a second
  // SettingsStore on the folder instead.
  std::string stored() const { return store->GetString(kKey); }

  SceneHarness harness;
  // Borrowed, like tile: the world inside harness was handed the store as a unique_ptr.
  SettingsStore* store = nullptr;
  OnUpdate* tile = nullptr;
  // Summed over the owner objects of repeated loads, so a duplicate that got as far as Start would
  // raise it to 2.
  int managerStarts = 0;
};

}  // namespace

TEST(DataManager, AFirstStartStoresTheFreshRecordOnce) {
  TempFolder folder;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  // The text is compared whole, so a field added, dropped or moved in the stored form fails here
  // too.
  EXPECT_EQ(run.stored(), testing_support::kFirstStartRecordText);
  EXPECT_EQ(run.store->writeCount(), 1);
  run.harness.StepFrames(10);
  EXPECT_EQ(run.store->writeCount(), 1);  // nothing changed, nothing written
}

TEST(DataManager, ChoosingAnActivityCausesExactlyOneStoreWriteInThatFrame) {
  TempFolder folder;
  GameRun run(folder.path());
  // Lets the first-start write happen before the baseline is taken, or it could be counted against
  // the action.
  run.harness.StepFrames(2);
  const int before = run.store->writeCount();
  // Two fields change but one write is expected: the record is written once for the frame, not
  // once per assignment.
  run.tile->action = [&] {
    run.manager().data.activeActivityID = ActivityID::CUBE;
    run.manager().data.showNewBadgesv2 = false;
  };
  run.harness.StepFrames(1);
  EXPECT_EQ(run.store->writeCount(), before + 1);
  // The comma after 4 pins the whole number, and the brace in the next check pins showNewBadgesv2
  // as the last field.
  EXPECT_NE(run.stored().find(R"("activeActivityID":4,)"), std::string::npos);
  EXPECT_NE(run.stored().find(R"("showNewBadgesv2":false})"), std::string::npos);
  run.harness.StepFrames(5);
  EXPECT_EQ(run.store->writeCount(), before + 1);
}

TEST(DataManager, ARestartOnTheSameFolderFindsTheSameProgress) {
  TempFolder folder;
  std::string storedText;
  {
    GameRun first(folder.path());
    first.harness.StepFrames(1);
    first.tile->action = [&] {
      game::GameData& data = first.manager().data;
      data.GetActivityData(game::ActivityID::MEMORY).AdvanceLevel(3);
      data.GetActivityData(game::ActivityID::CROSSWORD).AdvanceLevel(2);
      data.activeActivityID = ActivityID::EMPTY;
    };
    first.harness.StepFrames(1);
    storedText = first.stored();
  }
  GameRun second(folder.path());
  second.harness.StepFrames(1);
  const game::GameData& data = second.manager().data;
  EXPECT_EQ(data.GetActivityData(game::ActivityID::MEMORY).starCollected, 3);
  EXPECT_EQ(data.GetActivityData(game::ActivityID::CROSSWORD).currentLevel, 1);
  EXPECT_EQ(data.GetTotalStars(), 5);
  EXPECT_TRUE(data.initialized);
  EXPECT_EQ(second.store->writeCount(), 0);  // the loaded record is the stored one: no write
  EXPECT_EQ(second.stored(), storedText);
}

TEST(DataManager, ALoadClearsTheChosenActivityAndTheFirstFrameStoresThat) {
  TempFolder folder;
  {
    SettingsStore seed(folder.path());
    game::GameData left;  // left from the play scene, never reviewed
    left.activeActivityID = ActivityID::SHADOW;
    left.reviewRequested = true;
    left.GetActivityData(game::ActivityID::SHADOW).AdvanceLevel(1);
    std::string buffer;
    seed.SetString(kKey, game::WriteGameDataJson(left, buffer));
  }
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  const game::GameData& data = run.manager().data;
  EXPECT_EQ(data.activeActivityID, ActivityID::EMPTY);
  EXPECT_FALSE(data.reviewRequested);
  EXPECT_EQ(data.GetActivityData(game::ActivityID::SHADOW).starCollected, 1);
  EXPECT_EQ(run.store->writeCount(), 1);
  EXPECT_NE(run.stored().find(R"({"activeActivityID":-1,)"), std::string::npos);
}

TEST(DataManager, AnUnreadableStoredRecordIsKeptBeforeTheFreshOneReplacesIt) {
  TempFolder folder;
  const std::string damaged = R"({"blocksActivityData":{"currentLevel":12,"starCollec)";
  // The unnamed store is gone at the end of this statement, before the run opens its own.
  SettingsStore(folder.path()).SetString(kKey, damaged);

  // Built before the run so that messages from the load are captured too.
  engine::LogCapture log;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "jsonDatav15.unreadable."), 1);
  EXPECT_EQ(run.stored(), testing_support::kFirstStartRecordText);

  // The damaged text is still on disk, under a key of its own.
  ASSERT_TRUE(run.store->Flush());
  // Shows what is on disk rather than what the first store holds, hence the flush before it.
  SettingsStore reopened(folder.path());
  int kept = 0;
  for (const auto& line : log.lines()) {
    const auto at = line.text.find("jsonDatav15.unreadable.");
    if (at == std::string::npos) continue;
    // The test does not know the full key, so it cuts it out of the log line, from the prefix up
    // to the next double quote. The message therefore has to keep the key in quotes.
    const std::string key = line.text.substr(at, line.text.find('"', at) - at);
    EXPECT_EQ(reopened.GetString(key), damaged);
    ++kept;
  }
  // Without this count the loop would also pass when no log line matched.
  EXPECT_EQ(kept, 1);
}

TEST(DataManager, ASecondLoadOfTheSceneKeepsTheFirstOwnerAndItsRecord) {
  TempFolder folder;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  DataManager* first = &run.manager();
  first->data.activeActivityID =
      ActivityID::MATH_MAZE;  // chosen in the menu, read by the next scene

  // The registered function runs again and makes a second owner object, which has to give way to
  // the first.
  run.harness.world().LoadScene("ActivityMenuScene");
  run.harness.StepFrames(2);
  EXPECT_EQ(run.harness.world().FindGameObjectsWithTag("DataManager").size(), 1u);
  EXPECT_EQ(&run.manager(), first);
  EXPECT_EQ(run.managerStarts, 1);  // the copy went before anything on it started
  // Reading the record from the store again would have cleared this choice, and the next scene
  // would find EMPTY.
  EXPECT_EQ(first->data.activeActivityID, ActivityID::MATH_MAZE);
}

TEST(DataManager, WithoutASettingsStoreTheGameStillRuns) {
  SceneHarness harness;
  engine::LogCapture log;
  // Uses the harness directly because a GameRun always adds a store.
  harness.LoadScene("S", [](World& w) { DataManager::CreateObject(w); });
  harness.StepFrames(3);
  // Three frames but one message: the missing store is reported once, not per frame.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no settings store"), 1);
  EXPECT_TRUE(DataManager::Find(harness.world())->data.initialized);
}

namespace {

// A stored record with `completed` blocks levels won with three stars each, and its text.
std::string RecordWithBlocksLevels(int completed) {
  game::GameData data;
  for (int i = 0; i < completed; ++i)
    data.GetActivityData(game::ActivityID::BLOCKS).AdvanceLevel(3);
  std::string buffer;
  return std::string(game::WriteGameDataJson(data, buffer));
}

// Changes the first match only. ASSERT_NE leaves just this helper, so after a failed search the
// test is marked failed but still runs on with the unchanged text.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

}  // namespace

TEST(DataManager, ARecordRepairedOnLoadKeepsItsOriginalTextAside) {
  struct Case {
    const char* damage;
    const char* from;
    const char* to;
  };
  // These texts still parse as JSON, unlike the cut-off one above, so the load mends them instead
  // of starting afresh. "starsCollected":3} occurs 37 times, and only the entry of level 0 is
  // damaged.
  const Case cases[] = {
      {"a level entry that is no object", R"("levelsData":{"levelsData":[{"levelNum":0)",
       R"("levelsData":{"levelsData":[null,{"levelNum":0)"},
      {"a field of the wrong type", R"("starCollected":111)", R"("starCollected":[111])"},
      {"a value of the wrong type", R"("starsCollected":3})", R"("starsCollected":"3"})"},
      {"an out-of-range value", R"("starsCollected":3})", R"("starsCollected":7})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    // A new folder per case, so the single kept key found below belongs to this case.
    TempFolder folder;
    std::string stored = RecordWithBlocksLevels(37);
    Replace(stored, c.from, c.to);
    SettingsStore(folder.path()).SetString(kKey, stored);

    engine::LogCapture log;
    {
      GameRun run(folder.path());
      run.harness.StepFrames(1);
      EXPECT_NE(run.stored(), stored);  // the repaired record is written back at once
      const auto kept = run.store->KeysStartingWith("jsonDatav15.repaired.");
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(run.store->GetString(kept[0]), stored);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "jsonDatav15.repaired."), 1);
  }
}

TEST(DataManager, ALoadThatOnlyClearsTheChosenActivityKeepsNothingAside) {
  TempFolder folder;
  std::string stored = RecordWithBlocksLevels(3);
  // 0 is the constructor's DIFF. Clearing the choice is a normal part of a load and does not count
  // as a repair.
  Replace(stored, R"("activeActivityID":0)", R"("activeActivityID":5)");
  SettingsStore(folder.path()).SetString(kKey, stored);
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  // The dot at the end leaves out the record's own key and covers both kinds of copy.
  EXPECT_TRUE(run.store->KeysStartingWith("jsonDatav15.").empty());
}

TEST(DataManager, OnlyTheNewestFewCopiesOfEachKindStayAside) {
  TempFolder folder;
  for (int start = 0; start < 5; ++start) {
    std::string stored = RecordWithBlocksLevels(start + 1);
    Replace(stored, R"("starsCollected":3})", R"("starsCollected":9})");
    {
      SettingsStore seed(folder.path());
      seed.SetString(kKey, stored);
    }
    GameRun run(folder.path());
    run.harness.StepFrames(1);
  }
  SettingsStore reopened(folder.path());
  const auto kept = reopened.KeysStartingWith("jsonDatav15.repaired.");
  ASSERT_EQ(kept.size(), DataManager::KEPT_PER_KIND);
  // The newest are the ones kept: those of the last three starts, with 3, 4 and 5 levels.
  std::vector<size_t> levels;
  for (const auto& key : kept) {
    game::GameData data;
    ASSERT_TRUE(game::ReadGameDataJson(reopened.GetString(key), data));
    levels.push_back(data.GetActivityData(game::ActivityID::BLOCKS).levelsData.levelsData.size());
  }
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels, (std::vector<size_t>{3, 4, 5}));
}

TEST(DataManager, ARecordDamagedOnDiskIsLoadedFromTheLastGoodCopy) {
  TempFolder folder;
  const std::string good = RecordWithBlocksLevels(5);
  SettingsStore(folder.path()).SetString(kKey, good);
  // The settings file still reads, but the record inside it does not.
  const auto file = folder.path() / "settings.json";
  auto settings = nlohmann::json::parse(testing_support::ReadFile(file));
  settings[kKey] = good.substr(0, good.size() / 2);
  testing_support::WriteFile(file, settings.dump());

  engine::LogCapture log;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  EXPECT_EQ(run.manager().data.GetActivityData(game::ActivityID::BLOCKS).starCollected, 15);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "loaded the last good copy"), 1);
  EXPECT_EQ(run.store->KeysStartingWith("jsonDatav15.unreadable.").size(), 1u);
}
