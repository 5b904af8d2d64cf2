// A settings file that is damaged, or is not a file at all, never stalls or crashes the start,
// never destroys what it held, and costs at most the last change.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/settings_store.h"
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

// Only names are compared, so folders and dangling links are found too. Sorting is needed because
// the directory iterator promises no order.
std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder,
                                           const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // `rfind` with position 0 can match only at the start, which makes this a prefix test.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Sets one value through a store that is closed again on return. A failed ASSERT in here marks the
// test as failed but leaves only this helper; the calling test runs on.
void Store(const std::filesystem::path& folder, const std::string& key, const std::string& value) {
  SettingsStore store(folder);
  store.SetString(key, value);
  ASSERT_TRUE(store.Flush());
}

}  // namespace

TEST(SettingsStoreDamage, WhatIsNoRegularFileOfSensibleSizeIsMovedAsideUnread) {
  // Each case puts something different in the place of settings.json. The lambdas capture nothing,
  // which is what lets them convert to the plain function pointer in `Case`.
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      // Opened for reading the usual way, a FIFO blocks the start until someone writes to it.
      {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      // Read to its end, /dev/zero takes all memory.
      {"a link to /dev/zero",
       [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"a link to nothing",
       [](const auto& file) { std::filesystem::create_symlink(file.string() + ".gone", file); }},
      {"far larger than settings can be",
       [](const auto& file) {
         // Growing the file by `resize_file` fills it with zeros without writing them one by one;
         // the size is one byte over the limit, the smallest that must be refused.
         WriteFile(file, "{}");
         std::filesystem::resize_file(file, SettingsStore::kMaxFileBytes + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder.path() / "settings.json";
    c.make(file);
    LogCapture log;
    SettingsStore store(folder.path());
    EXPECT_EQ(log.Count(LogLevel::Warning, "settings.json.unreadable-"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
    // `symlink_status` looks at the link itself. A plain `exists` follows it and would report a
    // link to nothing as absent even if it had never been moved.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    EXPECT_EQ(FilesStartingWith(folder.path(), "settings.json.unreadable-").size(), 1u);

    store.SetString("k", "v");
    ASSERT_TRUE(store.Flush());
    // The second store opens while the first is still alive, so it sees just what the flush put on
    // disk.
    EXPECT_EQ(SettingsStore(folder.path()).GetString("k"), "v");
  }
}

TEST(SettingsStoreDamage, ALinkToARegularFileIsReadThroughAndTheLinkedFileIsLeftAlone) {
  TempFolder folder;
  const auto elsewhere = folder.path() / "elsewhere.json";
  WriteFile(elsewhere, R"({"k":"linked"})");
  std::filesystem::create_symlink(elsewhere, folder.path() / "settings.json");
  SettingsStore store(folder.path());
  EXPECT_EQ(store.GetString("k"), "linked");
  store.SetString("k", "new");
  ASSERT_TRUE(store.Flush());
  // Saving replaces the link in the folder and does not write through it, so the target keeps its
  // old text.
  EXPECT_EQ(ReadFile(elsewhere), R"({"k":"linked"})");
}

TEST(SettingsStoreDamage, OneBadByteCostsAtMostTheLastChange) {
  TempFolder folder;
  // This first save also leaves the last good copy that the rounds below fall back on.
  Store(folder.path(), "record", "all my stars");
  const auto file = folder.path() / "settings.json";
  // Three kinds of damage: a raw control character, which JSON forbids inside a string; 0xC3
  // followed by a byte that cannot continue it, which is invalid UTF-8; and a quote that ends the
  // text too early.
  for (const std::string& damage :
       {std::string("\x01"), std::string("\xC3\x28"), std::string("\"")}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    std::string text = ReadFile(file);
    text.replace(text.size() / 2, 1, damage);  // inside the value, or in its key
    WriteFile(file, text);
    LogCapture log;
    SettingsStore store(folder.path());
    EXPECT_EQ(store.GetString("record"), "all my stars");
    EXPECT_EQ(log.Count(LogLevel::Warning, "using the last good copy"), 1);
    // The damaged file stays aside; the next change writes a whole file again.
    store.SetString("record", "all my stars");
    // The next round reads and damages settings.json again, so a whole file has to be back in
    // place here, although the value set is the one already loaded.
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(SettingsStore(folder.path()).GetString("record"), "all my stars");
}

// A leftover must match in three ways to be removed: it starts with the settings file's name, ends
// in ".tmp-" and six letters or digits, and is a regular file. "tmp-folder" has the right shape of
// name but is a folder, so it stays.
TEST(SettingsStoreDamage, StaleTemporaryFilesOfOurOwnAreRemovedWhenTheStoreOpens) {
  TempFolder folder;
  Store(folder.path(), "k", "v");
  for (const char* name : {"settings.json.tmp-a1B2c3", "settings.json.last-good.tmp-Zz9Yy8",
                           "settings.json.unreadable-20240501T123456Z.tmp-qwerty"})
    WriteFile(folder.path() / name, "half a write");
  // Not ours, or not the shape of our temporary files: left alone.
  WriteFile(folder.path() / "notes.tmp-a1B2c3", "x");
  WriteFile(folder.path() / "settings.json.tmp-longer-name", "x");
  std::filesystem::create_directory(folder.path() / "settings.json.tmp-folder");

  // Capturing starts before the store opens, because the clean-up and its log line belong to
  // opening.
  LogCapture log;
  SettingsStore store(folder.path());
  EXPECT_EQ(store.GetString("k"), "v");
  EXPECT_EQ(log.Count(LogLevel::Info, "removed 3 temporary"), 1);
  EXPECT_EQ(
      FilesStartingWith(folder.path(), "settings.json"),
      (std::vector<std::string>{"settings.json", "settings.json.last-good",
                                "settings.json.tmp-folder", "settings.json.tmp-longer-name"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "notes.tmp-a1B2c3"));
}

TEST(SettingsStoreDamage, OnlyTheNewestFewCopiesOfEachKindAreKept) {
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  // Each round leaves one more unusable file for the store to move aside. The expected texts fit a
  // limit of three: six rounds, 0 to 5, of which 3, 4 and 5 remain. Another value of `kKeptCopies`
  // needs another list below.
  for (int i = 0; i < SettingsStore::kKeptCopies + 3; ++i) {
    WriteFile(file, "damaged " + std::to_string(i));
    SettingsStore store(folder.path());
  }
  const auto kept = FilesStartingWith(folder.path(), "settings.json.unreadable-");
  ASSERT_EQ(kept.size(), static_cast<size_t>(SettingsStore::kKeptCopies));
  std::vector<std::string> contents;
  for (const auto& name : kept) contents.push_back(ReadFile(folder.path() / name));
  // Sorted by content, so the check does not depend on how copies made within the same second are
  // named.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"damaged 3", "damaged 4", "damaged 5"}));
}

TEST(SettingsStoreDamage, ACopyThatFailsOnAFullDiskLeavesNothingNamedLikeACopy) {
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  std::string handEdited = R"({"k":"v","n":[)";
  // The list brings the text to just over 4 KB, far above the 256 bytes allowed below, so copying
  // it must fail partway. The file itself is written before the limit starts.
  for (int i = 0; i < 2048; ++i) handEdited += "1,";
  handEdited += "1]}";
  WriteFile(file, handEdited);
  {
    FileSizeLimit diskFull(256);
    LogCapture log;
    SettingsStore store(folder.path());
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be kept aside"), 1);
    store.SetString("k", "w");  // would lose "n": refused while no copy exists
    EXPECT_FALSE(store.Flush());
  }
  // Neither a partial copy nor a temporary file may remain; a cut-off copy could later be taken
  // for a good one.
  EXPECT_EQ(FilesStartingWith(folder.path(), "settings.json"),
            std::vector<std::string>{"settings.json"});
  EXPECT_EQ(ReadFile(file), handEdited);
}

// The child's exit code tells the outcomes apart: 7 means the write failed and was reported, 1
// means it wrongly succeeded, and death by signal matches neither. `_Exit` skips destructors, so
// the store makes no further attempt on closing. The lowered limit ends with the child.
TEST(SettingsStoreDamage, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
  TempFolder folder;
  Store(folder.path(), "k", "old");
  // In a child, with the default answer to SIGXFSZ: being killed by the kernel.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limited{};
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limited);
        engine::Log::SetEchoToStderr(false);
        SettingsStore store(folder.path());
        store.SetString("k", std::string(4096, 'n'));
        std::_Exit(store.Flush() ? 1 : 7);
      },
      testing::ExitedWithCode(7), "");
  // The parent reads the file the child tried to replace; the failed write must not have touched
  // it.
  EXPECT_EQ(SettingsStore(folder.path()).GetString("k"), "old");
}
