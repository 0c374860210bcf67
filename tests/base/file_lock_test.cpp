#include "base/file_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/file_system.h"
#include "tests/support/temp_folder.h"

namespace {

using TState = TFileLock::TState;

// Runs a program with one argument and answers its exit code.
int RunProgram(const std::string& program, const std::string& argument) {
  std::string command = "\"" + program + "\" \"" + argument + "\"";
#ifdef _WIN32
  // The command interpreter takes off one pair of quotes around the whole line.
  command = "\"" + command + "\"";
  return std::system(command.c_str());
#else
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

#ifdef _WIN32
constexpr const char* kProgramExtension = ".exe";
#else
constexpr const char* kProgramExtension = "";
#endif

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

// Another program takes the lock and ends without letting go, as a crash or a kill ends it.
TEST(FileLock, TheSystemLetsGoWhenTheHolderEnds) {
  TTempFolder folder;
  const std::string name = folder.File("words.adu.lock");
  const std::string holder = std::string(KESTO_DATA_DIR) + "/file_lock_holder" + kProgramExtension;
  ASSERT_TRUE(FileExists(holder)) << holder;
  ASSERT_EQ(RunProgram(holder, name), 0);
  EXPECT_EQ(TFileLock(name).State(), TState::Held);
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
