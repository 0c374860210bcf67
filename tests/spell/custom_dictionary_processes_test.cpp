// Programs that share one user dictionary, played by processes of this test.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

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

}  // namespace

#endif
