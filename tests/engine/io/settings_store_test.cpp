#include "engine/io/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/io/file_size_limit.h"
#include "tests/engine/io/temp_folder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using testing_support::FileSizeLimit;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

// Sorted, so tests can address files by position: settings.json comes first, then the last good
// copy, then any copy put aside.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(SettingsStore, KeepsTextsAcrossInstancesInOneJsonObject) {
  TempFolder folder;
  {
    SettingsStore store(folder.path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("a", "fallback"), "fallback");
    // This value looks like JSON itself; it must come back as the same text and not turn into a
    // nested object.
    store.SetString("a", "{\"x\":1}");
    store.SetString("b", "two\nlines \xC3\xA9");
    store.SetString("gone", "soon");
    store.DeleteKey("gone");
    EXPECT_TRUE(store.Flush());
  }
  // Parsed here with the JSON library and not through the store, so a mistake shared by its
  // reading and writing cannot hide.
  const auto onDisk = nlohmann::json::parse(ReadFile(folder.path() / "settings.json"));
  EXPECT_EQ(onDisk, (nlohmann::json{{"a", "{\"x\":1}"}, {"b", "two\nlines \xC3\xA9"}}));

  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.GetString("a"), "{\"x\":1}");
  EXPECT_EQ(reopened.GetString("b"), "two\nlines \xC3\xA9");
  EXPECT_FALSE(reopened.HasKey("gone"));
  // No temporaries; the copy beside the file is the same text.
  EXPECT_EQ(FilesIn(folder.path()),
            (std::vector<std::string>{"settings.json", "settings.json.last-good"}));
  EXPECT_EQ(ReadFile(folder.path() / "settings.json.last-good"),
            ReadFile(folder.path() / "settings.json"));
}

TEST(SettingsStore, WritesOnlyWhenSomethingChanged) {
  TempFolder folder;
  SettingsStore store(folder.path());
  store.SetString("k", "v");
  store.SetString("k", "v");
  store.DeleteKey("never-set");
  // One change so far: the repeated value and the deletion of an unknown key do not count. The
  // number is read without a flush, so it must be right as soon as the setter returns.
  EXPECT_EQ(store.writeCount(), 1);
  store.SetString("k", "w");
  EXPECT_EQ(store.writeCount(), 2);
}

TEST(SettingsStore, MovesAnUnusableFileAsideInsteadOfOverwritingIt) {
  // In turn: JSON that breaks off, valid JSON that is an array, an empty file, and valid JSON that
  // is only a string. Being valid is not enough; the root has to be an object.
  for (const std::string contents :
       {"{\"a\": \"half writt", "[\"a\", \"b\"]", "", "\"just text\""}) {
    SCOPED_TRACE(contents);
    TempFolder folder;
    WriteFile(folder.path() / "settings.json", contents);
    LogCapture log;
    SettingsStore store(folder.path());
    EXPECT_EQ(log.Count(LogLevel::Warning, "settings.json.unreadable-"), 1);
    EXPECT_FALSE(store.HasKey("a"));

    store.SetString("fresh", "1");
    ASSERT_TRUE(store.Flush());
    const auto files = FilesIn(folder.path());
    // The new file, its last good copy and the one moved aside, in sorted order, which puts the
    // old contents at index 2.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], "settings.json");
    EXPECT_EQ(files[2].rfind("settings.json.unreadable-", 0), 0u);
    EXPECT_EQ(ReadFile(folder.path() / files[2]), contents);
  }
}

TEST(SettingsStore, UsesTheTextsOfAFileWithOtherValuesAndKeepsACopyOfIt) {
  TempFolder folder;
  // A number no double holds is a value like any other: it costs only its own key.
  const std::string handEdited = R"({"name":"x","count":1e400,"list":[1,true]})";
  WriteFile(folder.path() / "settings.json", handEdited);
  LogCapture log;
  SettingsStore store(folder.path());
  EXPECT_EQ(store.GetString("name"), "x");
  EXPECT_FALSE(store.HasKey("count"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "not a text"), 2);

  store.SetString("name", "y");
  ASSERT_TRUE(store.Flush());
  const auto files = FilesIn(folder.path());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(ReadFile(folder.path() / files[2]), handEdited);  // the copy taken before the write
}

TEST(SettingsStore, ReportsAWriteIntoAFolderThatCannotExist) {
  TempFolder folder;
  WriteFile(folder.path() / "file", "a regular file");
  LogCapture log;
  // A regular file stands where a parent folder would be needed, so "data" can never be created.
  SettingsStore store(folder.path() / "file" / "data");
  store.SetString("k", "v");
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(store.GetString("k"), "v");  // held for the next attempt
}

TEST(SettingsStore, AFailedWriteLeavesTheOldFileWholeAndTheNextChangeWritesEverything) {
  TempFolder folder;
  SettingsStore store(folder.path());
  store.SetString("record", "old");
  ASSERT_TRUE(store.Flush());
  // Kept for a byte by byte comparison after the failed write.
  const std::string before = ReadFile(folder.path() / "settings.json");
  const std::string big(4096, 'x');
  {
    FileSizeLimit diskFull(256);
    LogCapture log;
    // 4096 characters cannot fit under a limit of 256 bytes, so the write fails while memory
    // already holds the new value.
    store.SetString("record", big);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot write"), 1);
  }
  EXPECT_EQ(ReadFile(folder.path() / "settings.json"), before);
  // The failed attempt must also clean up after itself: no temporary file is left in the list.
  EXPECT_EQ(FilesIn(folder.path()),
            (std::vector<std::string>{"settings.json", "settings.json.last-good"}));

  // Only "other" changes here, yet the big record must reach the disk too, because a save writes
  // the full set of values and not just the latest change.
  store.SetString("other", "1");
  ASSERT_TRUE(store.Flush());
  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.GetString("record"), big);
  EXPECT_EQ(reopened.GetString("other"), "1");
}

TEST(SettingsStore, RetriesAFailedWriteWhenItCloses) {
  TempFolder folder;
  const std::string big(4096, 'y');
  {
    SettingsStore store(folder.path());
    FileSizeLimit diskFull(256);
    LogCapture log;
    store.SetString("k", big);
    EXPECT_FALSE(store.Flush());
  }
  // The limit was lifted before the store closed (declared after it, so destroyed first).
  EXPECT_EQ(SettingsStore(folder.path()).GetString("k"), big);
}
