#include "engine/io/settings_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/io/temp_folder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Files may not grow past `bytes` while it lives: a full disk, even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace

TEST(SettingsStore, KeepsTextsAcrossInstancesInOneJsonObject) {
  TempFolder folder;
  {
    SettingsStore store(folder.path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("a", "fallback"), "fallback");
    EXPECT_TRUE(store.SetString("a", "{\"x\":1}"));
    EXPECT_TRUE(store.SetString("b", "two\nlines \xC3\xA9"));
    EXPECT_TRUE(store.SetString("gone", "soon"));
    EXPECT_TRUE(store.DeleteKey("gone"));
  }
  const auto onDisk = nlohmann::json::parse(ReadFile(folder.path() / "settings.json"));
  EXPECT_EQ(onDisk, (nlohmann::json{{"a", "{\"x\":1}"}, {"b", "two\nlines \xC3\xA9"}}));

  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.GetString("a"), "{\"x\":1}");
  EXPECT_EQ(reopened.GetString("b"), "two\nlines \xC3\xA9");
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"settings.json"});  // no temporaries
}

TEST(SettingsStore, WritesOnlyWhenSomethingChanged) {
  TempFolder folder;
  SettingsStore store(folder.path());
  store.SetString("k", "v");
  store.SetString("k", "v");
  store.DeleteKey("never-set");
  EXPECT_EQ(store.writeCount(), 1);
  store.SetString("k", "w");
  EXPECT_EQ(store.writeCount(), 2);
}

TEST(SettingsStore, MovesAnUnusableFileAsideInsteadOfOverwritingIt) {
  for (const std::string contents :
       {"{\"a\": \"half writt", "[\"a\", \"b\"]", "", "\"just text\""}) {
    SCOPED_TRACE(contents);
    TempFolder folder;
    WriteFile(folder.path() / "settings.json", contents);
    LogCapture log;
    SettingsStore store(folder.path());
    EXPECT_EQ(log.Count(LogLevel::Warning, "settings.json.unreadable-"), 1);
    EXPECT_FALSE(store.HasKey("a"));

    ASSERT_TRUE(store.SetString("fresh", "1"));
    const auto files = FilesIn(folder.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "settings.json");
    EXPECT_EQ(files[1].rfind("settings.json.unreadable-", 0), 0u);
    EXPECT_EQ(ReadFile(folder.path() / files[1]), contents);
  }
}

TEST(SettingsStore, UsesTheTextsOfAFileWithOtherValuesAndKeepsACopyOfIt) {
  TempFolder folder;
  const std::string handEdited = R"({"name":"x","count":5,"list":[1,true]})";
  WriteFile(folder.path() / "settings.json", handEdited);
  LogCapture log;
  SettingsStore store(folder.path());
  EXPECT_EQ(store.GetString("name"), "x");
  EXPECT_FALSE(store.HasKey("count"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "not a text"), 2);

  ASSERT_TRUE(store.SetString("name", "y"));
  const auto files = FilesIn(folder.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(ReadFile(folder.path() / files[1]), handEdited);  // the copy taken before the write
}

TEST(SettingsStore, ReportsAWriteIntoAFolderThatCannotExist) {
  TempFolder folder;
  WriteFile(folder.path() / "file", "a regular file");
  LogCapture log;
  SettingsStore store(folder.path() / "file" / "data");
  EXPECT_FALSE(store.SetString("k", "v"));
  EXPECT_GE(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(store.GetString("k"), "v");  // held for the next attempt
  EXPECT_EQ(store.writeCount(), 0);
}

TEST(SettingsStore, AFailedWriteLeavesTheOldFileWholeAndTheNextChangeWritesEverything) {
  TempFolder folder;
  SettingsStore store(folder.path());
  ASSERT_TRUE(store.SetString("record", "old"));
  const std::string before = ReadFile(folder.path() / "settings.json");
  const std::string big(4096, 'x');
  {
    FileSizeLimit diskFull(256);
    LogCapture log;
    EXPECT_FALSE(store.SetString("record", big));
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot write"), 1);
  }
  EXPECT_EQ(ReadFile(folder.path() / "settings.json"), before);
  EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"settings.json"});

  ASSERT_TRUE(store.SetString("other", "1"));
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
    EXPECT_FALSE(store.SetString("k", big));
  }
  // The limit was lifted before the store closed (declared after it, so destroyed first).
  EXPECT_EQ(SettingsStore(folder.path()).GetString("k"), big);
}
