/*
 * Checks who may hold the lock on a data folder: a second attempt is refused in the same process
 * and in a forked child, and destroying the holder lets the next attempt succeed. A path that
 * cannot carry a lock gives its own state and a text with the reason.
 */
#include "engine/io/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "tests/engine/io/temp_folder.h"

using engine::DataFolderLock;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItEnds) {
  TempFolder folder;
  std::optional<DataFolderLock> first(folder.path());
  ASSERT_EQ(first->state(), DataFolderLock::State::Held);
  EXPECT_EQ(DataFolderLock(folder.path()).state(), DataFolderLock::State::HeldElsewhere);

  // Another process sees it held as well.
  const pid_t child = ::fork();
  // `_exit` ends the child at once, so it runs neither the remaining tests nor the destructor of
  // its inherited copy of `first`; the exit status carries the answer.
  if (child == 0)
    ::_exit(DataFolderLock(folder.path()).state() == DataFolderLock::State::HeldElsewhere ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  first.reset();
  EXPECT_EQ(DataFolderLock(folder.path()).state(), DataFolderLock::State::Held);
}

TEST(DataFolderLock, AFolderThatCannotHoldALockGuardsNothingAndSaysWhy) {
  TempFolder folder;
  WriteFile(folder.path() / "file", "a regular file");
  const DataFolderLock lock(folder.path() / "file");
  EXPECT_EQ(lock.state(), DataFolderLock::State::Unavailable);
  EXPECT_NE(lock.problem().find("cannot open"), std::string::npos);
}
