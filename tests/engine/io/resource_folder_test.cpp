#include "engine/io/resource_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/io/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::TempFolder;

// An installed tree (<prefix>/bin, <prefix>/share/puzzle-garden) and a build tree
// (<build>/app, <build>/resources), each made only as far as a case asks.
struct Trees {
  TempFolder root;
  fs::path installedProgram = root.path() / "prefix/bin";
  fs::path installedFiles = root.path() / "prefix/share/puzzle-garden";
  fs::path buildProgram = root.path() / "build/app";
  fs::path buildFiles = root.path() / "build/resources";
};

TEST(ResourceFolder, TheInstalledFolderBesideTheProgramComesFirstThenTheBuildTree) {
  Trees t;
  fs::create_directories(t.installedFiles);
  fs::create_directories(t.installedProgram);
  fs::create_directories(t.buildFiles);
  std::string error;
  EXPECT_EQ(engine::FindResourceFolder({}, t.installedProgram, error), t.installedFiles);
  EXPECT_EQ(engine::FindResourceFolder({}, t.buildProgram, error), t.buildFiles);

  // Moved elsewhere, the installed tree still finds its files.
  const fs::path moved = t.root.path() / "elsewhere";
  fs::rename(t.root.path() / "prefix", moved);
  EXPECT_EQ(engine::FindResourceFolder({}, moved / "bin", error), moved / "share/puzzle-garden");

  // Both trees, the folder asked for wins.
  EXPECT_EQ(engine::FindResourceFolder(t.buildFiles, moved / "bin", error), t.buildFiles);
}

TEST(ResourceFolder, AMissingFolderIsAnErrorNamingWhereItLooked) {
  Trees t;
  std::string error;
  EXPECT_FALSE(engine::FindResourceFolder({}, t.installedProgram, error));
  EXPECT_THAT(error, HasSubstr((t.root.path() / "prefix/share/puzzle-garden").string()));
  EXPECT_THAT(error, HasSubstr((t.root.path() / "prefix/resources").string()));
  EXPECT_THAT(error, HasSubstr("--resources"));

  // A folder asked for that is not there is not quietly replaced by the installed one.
  fs::create_directories(t.installedFiles);
  EXPECT_FALSE(engine::FindResourceFolder(t.root.path() / "nowhere", t.installedProgram, error));
  EXPECT_THAT(error, HasSubstr((t.root.path() / "nowhere").string()));
  // Nor is a file.
  testing_support::WriteFile(t.root.path() / "a_file", "x");
  EXPECT_FALSE(engine::FindResourceFolder(t.root.path() / "a_file", t.installedProgram, error));
}

}  // namespace
