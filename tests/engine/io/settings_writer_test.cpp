#include "engine/io/settings_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "tests/engine/io/file_size_limit.h"
#include "tests/engine/io/temp_folder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using engine::SettingsWriter;
using testing_support::FileSizeLimit;
using testing_support::ReadFile;
using testing_support::TempFolder;

TEST(SettingsWriter, TheFileIsAlwaysWholeAndNeverGoesBackToAnOlderSet) {
  TempFolder folder;
  SettingsStore store(folder.path());
  std::atomic<bool> done{false};
  std::vector<int> seen;
  bool torn = false;
  // Reads the file over and over while the values change as fast as the main thread can.
  std::thread reader([&] {
    while (!done) {
      const std::string text = ReadFile(folder.path() / "settings.json");
      if (text.empty()) continue;  // not written yet
      const auto root = nlohmann::json::parse(text, nullptr, false);
      if (!root.is_object() || !root.contains("n")) {
        torn = true;
        break;
      }
      seen.push_back(std::stoi(root["n"].get<std::string>()));
    }
  });
  constexpr int kChanges = 400;
  for (int i = 0; i < kChanges; ++i) store.SetString("n", std::to_string(i));
  EXPECT_TRUE(store.Flush());
  done = true;
  reader.join();

  EXPECT_FALSE(torn);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(SettingsStore(folder.path()).GetString("n"), std::to_string(kChanges - 1));
  EXPECT_EQ(store.writeCount(), kChanges);
  // The last-good copy may lag during the burst, never after it.
  EXPECT_EQ(ReadFile(folder.path() / "settings.json.last-good"),
            ReadFile(folder.path() / "settings.json"));
}

TEST(SettingsWriter, ReportsAFailedWriteInsteadOfLoggingItFromItsOwnThread) {
  TempFolder folder;
  SettingsWriter writer(folder.path() / "settings.json", folder.path() / "settings.json.last-good");
  LogCapture log;
  {
    FileSizeLimit diskFull(64);
    writer.Write({{"k", std::string(4096, 'x')}});
    writer.WaitIdle();
  }
  // The write has already failed by now, but the error waits in the report until someone takes it.
  EXPECT_TRUE(log.lines().empty());
  SettingsWriter::Report failed = writer.TakeReport();
  ASSERT_EQ(failed.errors.size(), 1u);
  EXPECT_NE(failed.errors[0].find("File too large"), std::string::npos);
  EXPECT_TRUE(failed.lastFailed);
  EXPECT_EQ(failed.filesWritten, 0);

  writer.Write({{"k", "small"}});
  writer.WaitIdle();
  const SettingsWriter::Report written = writer.TakeReport();
  // The earlier error was handed out with the first report and must not appear again in this one.
  EXPECT_TRUE(written.errors.empty());
  EXPECT_FALSE(written.lastFailed);
  EXPECT_EQ(written.filesWritten, 1);
  EXPECT_EQ(ReadFile(folder.path() / "settings.json.last-good"),
            ReadFile(folder.path() / "settings.json"));
}

TEST(SettingsWriter, AStoreInAWorldLogsAFailedWriteOnceAtTheStartOfAFrame) {
  TempFolder folder;
  engine::World world;
  // The world owns the store; the reference is good for as long as the world lives.
  auto& store = world.Add(std::make_unique<SettingsStore>(folder.path()));
  LogCapture log;
  {
    FileSizeLimit diskFull(64);
    store.SetString("k", std::string(4096, 'x'));
    store.SetString("k", std::string(4096, 'y'));
    // The writer's outcome shows in a frame soon after; wait for it a while at most.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (log.Count(LogLevel::Error) == 0 && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // Stepping the world is what lets the store pick up the writer's report and log it.
      world.Step(1.0f / 60);
    }
    // The limit is still in force, so this attempt has to fail as well, and it must not add
    // another line to the log.
    EXPECT_FALSE(store.Flush());
  }
  // Two failed writes of the same cause: one line.
  EXPECT_EQ(log.Count(LogLevel::Error, "File too large"), 1);
  store.SetString("k", "fits");
  EXPECT_TRUE(store.Flush());
  // The first success after a failure is announced once, so the log shows that the trouble is
  // over.
  EXPECT_EQ(log.Count(LogLevel::Info, "saved again"), 1);
}
