#include "game/core/progress/data_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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

constexpr const char* kKey = "jsonDatav15";

// Runs game code in a component's Update, as an activity tile or a level would.
struct OnUpdate : engine::Component {
  std::function<void()> action;
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
};

struct StartCounter : engine::Component {
  int* starts;
  explicit StartCounter(int* s) : starts(s) {}
  void Start() override { ++*starts; }
};

// One run of the game on a data folder: a settings store and a menu scene whose object carries
// the record owner.
struct GameRun {
  explicit GameRun(const std::filesystem::path& folder) {
    store = &harness.world().Add(std::make_unique<SettingsStore>(folder));
    harness.world().RegisterScene("ActivityMenuScene", [this](World& w) {
      engine::GameObject& owner = DataManager::CreateObject(w);
      owner.AddComponent<StartCounter>(&managerStarts);
      tile = &w.CreateObject("Tile").AddComponent<OnUpdate>();
    });
    harness.LoadScene("ActivityMenuScene");
  }
  DataManager& manager() { return *DataManager::Find(harness.world()); }
  std::string stored() const { return store->GetString(kKey); }

  SceneHarness harness;
  SettingsStore* store = nullptr;
  OnUpdate* tile = nullptr;
  int managerStarts = 0;
};

}  // namespace

TEST(DataManager, AFirstStartStoresTheFreshRecordOnce) {
  TempFolder folder;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  EXPECT_EQ(run.stored(), testing_support::kFirstStartRecordText);
  EXPECT_EQ(run.store->writeCount(), 1);
  run.harness.StepFrames(10);
  EXPECT_EQ(run.store->writeCount(), 1);  // nothing changed, nothing written
}

TEST(DataManager, ChoosingAnActivityCausesExactlyOneStoreWriteInThatFrame) {
  TempFolder folder;
  GameRun run(folder.path());
  run.harness.StepFrames(2);
  const int before = run.store->writeCount();
  run.tile->action = [&] {
    run.manager().data.activeActivityID = ActivityID::CUBE;
    run.manager().data.showNewBadgesv2 = false;
  };
  run.harness.StepFrames(1);
  EXPECT_EQ(run.store->writeCount(), before + 1);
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
      data.memmoryActivityData.AdvanceLevel(3);
      data.crosswordActivityData.AdvanceLevel(2);
      data.activeActivityID = ActivityID::EMPTY;
    };
    first.harness.StepFrames(1);
    storedText = first.stored();
  }
  GameRun second(folder.path());
  second.harness.StepFrames(1);
  const game::GameData& data = second.manager().data;
  EXPECT_EQ(data.memmoryActivityData.starCollected, 3);
  EXPECT_EQ(data.crosswordActivityData.currentLevel, 1);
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
    left.shadowData.AdvanceLevel(1);
    std::string buffer;
    seed.SetString(kKey, game::WriteGameDataJson(left, buffer));
  }
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  const game::GameData& data = run.manager().data;
  EXPECT_EQ(data.activeActivityID, ActivityID::EMPTY);
  EXPECT_FALSE(data.reviewRequested);
  EXPECT_EQ(data.shadowData.starCollected, 1);
  EXPECT_EQ(run.store->writeCount(), 1);
  EXPECT_NE(run.stored().find(R"({"activeActivityID":-1,)"), std::string::npos);
}

TEST(DataManager, AnUnreadableStoredRecordIsKeptBeforeTheFreshOneReplacesIt) {
  TempFolder folder;
  const std::string damaged = R"({"blocksActivityData":{"currentLevel":12,"starCollec)";
  SettingsStore(folder.path()).SetString(kKey, damaged);

  engine::LogCapture log;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "jsonDatav15.unreadable."), 1);
  EXPECT_EQ(run.stored(), testing_support::kFirstStartRecordText);

  // The damaged text is still on disk, under a key of its own.
  ASSERT_TRUE(run.store->Flush());
  SettingsStore reopened(folder.path());
  int kept = 0;
  for (const auto& line : log.lines()) {
    const auto at = line.text.find("jsonDatav15.unreadable.");
    if (at == std::string::npos) continue;
    const std::string key = line.text.substr(at, line.text.find('"', at) - at);
    EXPECT_EQ(reopened.GetString(key), damaged);
    ++kept;
  }
  EXPECT_EQ(kept, 1);
}

TEST(DataManager, ASecondLoadOfTheSceneKeepsTheFirstOwnerAndItsRecord) {
  TempFolder folder;
  GameRun run(folder.path());
  run.harness.StepFrames(1);
  DataManager* first = &run.manager();
  first->data.activeActivityID =
      ActivityID::MATH_MAZE;  // chosen in the menu, read by the next scene

  run.harness.world().LoadScene("ActivityMenuScene");
  run.harness.StepFrames(2);
  EXPECT_EQ(run.harness.world().FindGameObjectsWithTag("DataManager").size(), 1u);
  EXPECT_EQ(&run.manager(), first);
  EXPECT_EQ(run.managerStarts, 1);  // the copy went before anything on it started
  EXPECT_EQ(first->data.activeActivityID, ActivityID::MATH_MAZE);
}

TEST(DataManager, WithoutASettingsStoreTheGameStillRuns) {
  SceneHarness harness;
  engine::LogCapture log;
  harness.LoadScene("S", [](World& w) { DataManager::CreateObject(w); });
  harness.StepFrames(3);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no settings store"), 1);
  EXPECT_TRUE(DataManager::Find(harness.world())->data.initialized);
}
