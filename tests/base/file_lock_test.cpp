#include "base/file_lock.h"

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "temp_folder.h"

namespace {

using TState = TFileLock::TState;

TEST(FileLock, OneHolderAtATimeAndTheLockFileGoesWithIt) {
  TTempFolder folder;
  const std::string name = folder.File("words.adu.lock");
  {
    const TFileLock first(name);
    ASSERT_EQ(first.State(), TState::Held);
    EXPECT_EQ(TFileLock(name).State(), TState::Busy);
    EXPECT_TRUE(FileExists(name));
  }
  EXPECT_FALSE(FileExists(name));
  const TFileLock again(name);
  EXPECT_EQ(again.State(), TState::Held);
  // A refused attempt leaves the holder's lock as it was.
  EXPECT_EQ(TFileLock(name).State(), TState::Busy);
  EXPECT_EQ(TFileLock(name).State(), TState::Busy);
}

TEST(FileLock, AFolderThatTakesNoFileIsUnavailable) {
  TTempFolder folder;
  EXPECT_EQ(TFileLock(folder.File("missing/words.adu.lock")).State(), TState::Unavailable);
}

// A lock file that is there but held by nobody (a program ended between making and locking it, or a
// copy of the folder brought it along) does not block.
TEST(FileLock, AnUnheldLockFileIsTaken) {
  TTempFolder folder;
  const std::string name = folder.File("words.adu.lock");
  {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
  }
  EXPECT_EQ(TFileLock(name).State(), TState::Held);
}

}  // namespace
