// Programs that share one user dictionary, played by processes of this test.
#ifndef _WIN32

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "base/file_system.h"
#include "base/safe_save.h"
#include "spell/custom_dictionary.h"
#include "spell/dictionary_save_lock.h"
#include "tests/spell/custom_dictionary_words.h"
#include "tests/support/temp_folder.h"

namespace {

// Another program: runs `body` in a child process, which it kills when it goes. The child tells it
// is ready by writing one byte; it never returns into the test.
class TOtherProgram {
 public:
  explicit TOtherProgram(const std::function<void(int ready)>& body) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    Pid_ = ::fork();
    if (Pid_ == 0) {
      ::close(pipeEnds[0]);
      body(pipeEnds[1]);
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    Ready_ = pipeEnds[0];
  }
  ~TOtherProgram() {
    Kill();
    if (Ready_ >= 0) ::close(Ready_);
  }
  TOtherProgram(const TOtherProgram&) = delete;
  TOtherProgram& operator=(const TOtherProgram&) = delete;

  bool Started() const { return Pid_ > 0; }
  bool WaitReady() const {
    char byte = 0;
    return ::read(Ready_, &byte, 1) == 1;
  }
  void Kill() {
    if (Pid_ <= 0) return;
    ::kill(Pid_, SIGKILL);
    ::waitpid(Pid_, nullptr, 0);
    Pid_ = -1;
  }
  // Waits for the program to end; its exit code, or -1 when it did not exit.
  int Wait() {
    if (Pid_ <= 0) return -1;
    int status = 0;
    const pid_t ended = ::waitpid(Pid_, &status, 0);
    Pid_ = -1;
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static void TellReady(int ready) {
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(1);
  }

 private:
  pid_t Pid_ = -1;
  int Ready_ = -1;
};

// Another program keeps asking whether it may use the new dictionary while this one creates it
// again and again: every save that answered true must leave its word in the file.
TEST(SharedDictionaryFile, CreationCheckOfAnotherProgramNeverTouchesTheFile) {
  constexpr int kRounds = 300;
  TTempFolder folder;
  const std::string name = folder.File("new.adu");
  TOtherProgram checker([&](int ready) {
    TOtherProgram::TellReady(ready);
    for (;;) {
      TCustomDictionary dictionary;
      dictionary.SetFilename(name);
    }
  });
  ASSERT_TRUE(checker.Started() && checker.WaitReady());

  int refused = 0;
  int lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    RemoveFile(name);
    const std::string word = "word" + std::to_string(round);
    TCustomDictionary dictionary;
    if (!dictionary.SetFilename(name) || !dictionary.AddIgnore(word) || !dictionary.Save()) {
      ++refused;
      continue;
    }
    TCustomDictionary reader;
    if (!reader.SetFilename(name) || !reader.HasIgnore(word)) ++lost;
  }
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(lost, 0);
}

// A program killed in the middle of a save holds the lock and has half written its temporary file.
// The next save in another program goes ahead at once, and leaves no trace of the killed one.
TEST(SharedDictionaryFile, SaveKilledMidwayBlocksNoOtherSave) {
  TTempFolder folder;
  const std::string name = folder.File("words.adu");
  {
    TCustomDictionary dictionary;
    dictionary.AddIgnore("alpha");
    ASSERT_TRUE(dictionary.SaveToFile(name));
  }
  TOtherProgram saver([&](int ready) {
    const TDictionarySaveLock lock(name);
    TSafeSaveStream half(name);
    half.WriteString("half of a dictionary");
    TOtherProgram::TellReady(ready);
    for (;;) ::pause();
  });
  ASSERT_TRUE(saver.Started() && saver.WaitReady());
  EXPECT_FALSE(TDictionarySaveLock(name, std::chrono::milliseconds(0)).Acquired());
  saver.Kill();

  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  dictionary.AddIgnore("gamma");
  EXPECT_TRUE(dictionary.Save());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"words.adu"});
  TCustomDictionary reader;
  ASSERT_TRUE(reader.SetFilename(name));
  EXPECT_EQ(Words(reader), (TWords{"I:alpha", "I:gamma"}));
}

// Counters both programs of a race see: memory shared across the fork.
struct TRaceBoard {
  std::atomic<int> Round{0};
  std::atomic<int> OtherFinished{0};
  std::atomic<int> Holders{0};
  std::atomic<int> Holds{0};
  std::atomic<int> DoubleHolds{0};
};

class TSharedRaceBoard {
 public:
  TSharedRaceBoard() {
    void* memory =
        ::mmap(nullptr, sizeof(TRaceBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory != MAP_FAILED) Board_ = new (memory) TRaceBoard;
  }
  ~TSharedRaceBoard() {
    if (Board_ != nullptr) ::munmap(Board_, sizeof(TRaceBoard));
  }
  TSharedRaceBoard(const TSharedRaceBoard&) = delete;
  TSharedRaceBoard& operator=(const TSharedRaceBoard&) = delete;

  TRaceBoard* operator->() const { return Board_; }
  TRaceBoard& operator*() const { return *Board_; }
  bool Made() const { return Board_ != nullptr; }

 private:
  TRaceBoard* Board_ = nullptr;
};

// One attempt at the save lock, held a moment when it comes, counting any moment another program
// held it as well. Not waiting keeps the rounds quick: the race is over once one program holds it.
void HoldTheSaveLock(const std::string& name, TRaceBoard& board) {
  constexpr std::chrono::microseconds kHold{500};
  const TDictionarySaveLock lock(name, std::chrono::milliseconds(0));
  if (!lock.Acquired()) return;
  ++board.Holds;
  if (board.Holders.fetch_add(1) > 0) ++board.DoubleHolds;
  std::this_thread::sleep_for(kHold);
  --board.Holders;
}

// Two programs start saving at the same moment over the lock folder an earlier version left: the
// one that clears the folder must never clear the lock file the other has just made and holds.
TEST(SharedDictionaryFile, TwoProgramsClearingAnOldLockFolderNeverHoldTheLockTogether) {
  constexpr int kRounds = 2000;
  TTempFolder folder;
  const std::string name = folder.File("words.adu");
  const std::string lockFolder = TDictionarySaveLock::LockName(name);
  TSharedRaceBoard board;
  ASSERT_TRUE(board.Made());
  TOtherProgram other([&](int ready) {
    TOtherProgram::TellReady(ready);
    for (int round = 1; round <= kRounds; ++round) {
      while (board->Round.load() < round) std::this_thread::yield();
      HoldTheSaveLock(name, *board);
      board->OtherFinished.store(round);
    }
  });
  ASSERT_TRUE(other.Started() && other.WaitReady());
  for (int round = 1; round <= kRounds; ++round) {
    ASSERT_TRUE(std::filesystem::create_directory(lockFolder)) << "round " << round;
    board->Round.store(round);
    HoldTheSaveLock(name, *board);
    while (board->OtherFinished.load() < round) std::this_thread::yield();
  }
  EXPECT_EQ(board->DoubleHolds.load(), 0);
  // In every round one of the two at least gets the lock.
  EXPECT_GE(board->Holds.load(), kRounds);
}

// A user other than the one running the tests: made with useradd the first time, which needs root.
// Root alone may also become it. Empty when either is not possible.
constexpr const char* kSecondUser = "kestodict";

struct TUserIds {
  uid_t User;
  gid_t Group;
};

std::optional<TUserIds> SecondUser() {
  if (::geteuid() != 0) return std::nullopt;
  const std::string make = std::string("useradd --system --no-create-home --shell /usr/sbin/nologin ") +
                           kSecondUser + " >/dev/null 2>&1";
  // Another test run may make the user at the same moment; whoever made it, it is there afterwards.
  if (::getpwnam(kSecondUser) == nullptr && std::system(make.c_str()) != 0 &&
      ::getpwnam(kSecondUser) == nullptr)
    return std::nullopt;
  const passwd* user = ::getpwnam(kSecondUser);
  if (user == nullptr) return std::nullopt;
  return TUserIds{user->pw_uid, user->pw_gid};
}

// How the other user's program ends.
enum TOtherUserExit {
  kSavedAtLast = 0,
  kCannotBecomeTheUser = 10,
  kCannotLoad,
  kSavedPastTheLock,
  kChangesDropped,
  kNeverSaved,
};

// Two users share one dictionary in a folder both may write. While this program holds the save lock,
// the other user cannot write the lock file this program made; its save still waits for the lock,
// fails when the lock does not come, keeps its word, and saves it once the lock is free.
TEST(SharedDictionaryFile, TheSaveLockHoldsAgainstAnotherUser) {
  constexpr int kSaveAttempts = 30;
  const std::optional<TUserIds> other = SecondUser();
  if (!other) GTEST_SKIP() << "needs root, to make the user \"" << kSecondUser << "\" and act as it";
  TTempFolder folder;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  const std::string name = folder.File("shared.adu");
  {
    TCustomDictionary dictionary;
    dictionary.AddIgnore("alpha");
    ASSERT_TRUE(dictionary.SaveToFile(name));
  }
  using std::filesystem::perms;
  std::filesystem::permissions(name, perms::owner_read | perms::owner_write | perms::group_read |
                                         perms::group_write | perms::others_read | perms::others_write);
  auto lock = std::make_unique<TDictionarySaveLock>(name);
  ASSERT_TRUE(lock->Acquired());
  TOtherProgram saver([&](int ready) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(other->Group) != 0 || ::setuid(other->User) != 0)
      ::_exit(kCannotBecomeTheUser);
    TCustomDictionary dictionary;
    if (!dictionary.SetFilename(name) || !dictionary.AddIgnore("beta")) ::_exit(kCannotLoad);
    if (dictionary.Save()) ::_exit(kSavedPastTheLock);
    if (!dictionary.Dirty || !dictionary.HasIgnore("beta")) ::_exit(kChangesDropped);
    TOtherProgram::TellReady(ready);
    for (int attempt = 0; attempt < kSaveAttempts && !dictionary.Save(); ++attempt) {
    }
    ::_exit(dictionary.Dirty ? kNeverSaved : kSavedAtLast);
  });
  ASSERT_TRUE(saver.Started());
  if (!saver.WaitReady()) FAIL() << "the other user's program ended with " << saver.Wait();
  {
    TCustomDictionary reader;
    ASSERT_TRUE(reader.SetFilename(name));
    EXPECT_EQ(Words(reader), TWords{"I:alpha"});
  }
  lock.reset();
  EXPECT_EQ(saver.Wait(), kSavedAtLast);
  TCustomDictionary reader;
  ASSERT_TRUE(reader.SetFilename(name));
  EXPECT_EQ(Words(reader), (TWords{"I:alpha", "I:beta"}));
}

}  // namespace

#endif
