// The real program, started while another copy holds its data folder.
#include <gtest/gtest.h>

#include <string>

#include "app/single_copy.h"
#include "engine/io/data_folder_lock.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/run_game.h"

using testing_support::Quoted;
using testing_support::ReadFile;
using testing_support::RunGame;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(SecondCopy, SaysTheGameIsAlreadyOpenAndExitsWithoutTouchingTheRecord) {
  TempFolder folder;
  WriteFile(folder.path() / "settings.json", R"({"jsonDatav15":"the first copy's"})");
  // Held by the test's own process, this lock plays the first copy. It has to stay in scope until
  // RunGame returns, or the program would find the folder free.
  const engine::DataFolderLock firstCopy(folder.path());
  ASSERT_EQ(firstCopy.state(), engine::DataFolderLock::State::Held);

  const auto run = RunGame("--headless --frames 30 --data-dir " + Quoted(folder.path().string()));
  EXPECT_EQ(run.status, app::kAlreadyOpenExit) << run.output;
  EXPECT_NE(run.output.find("already open"), std::string::npos) << run.output;
  // The text written before the start is compared whole, so any rewriting of the file by the
  // second copy shows, even one that kept the key.
  EXPECT_EQ(ReadFile(folder.path() / "settings.json"), R"({"jsonDatav15":"the first copy's"})");
}
