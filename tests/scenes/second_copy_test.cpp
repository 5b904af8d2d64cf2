// The real program, started while another copy holds its data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

#include "app/single_copy.h"
#include "engine/io/data_folder_lock.h"
#include "tests/engine/io/temp_folder.h"

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(SecondCopy, SaysTheGameIsAlreadyOpenAndExitsWithoutTouchingTheRecord) {
  TempFolder folder;
  WriteFile(folder.path() / "settings.json", R"({"jsonDatav15":"the first copy's"})");
  const engine::DataFolderLock firstCopy(folder.path());
  ASSERT_EQ(firstCopy.state(), engine::DataFolderLock::State::Held);

  const std::string command = std::string(PG_GAME_BINARY) + " --headless --frames 30 --data-dir '" +
                              folder.path().string() + "' 2>&1";
  FILE* run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string output;
  std::array<char, 512> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), run)) output += chunk.data();
  const int status = ::pclose(run);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), app::kAlreadyOpenExit) << output;
  EXPECT_NE(output.find("already open"), std::string::npos) << output;
  EXPECT_EQ(ReadFile(folder.path() / "settings.json"), R"({"jsonDatav15":"the first copy's"})");
}
