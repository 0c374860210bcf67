#include "spell/custom_dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/byte_reader.h"
#include "base/file_system.h"
#include "base/safe_save.h"
#include "spell/dictionary_save_lock.h"
#include "tests/spell/custom_dictionary_words.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::size_t kSlotCountOffset = 137;
constexpr std::size_t kSlotsOffset = 141;

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32At(const std::string& bytes, std::size_t offset) {
  return TByteReader(bytes).U32At(offset);
}

void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

std::vector<std::int32_t> SlotsOf(const std::string& bytes) {
  std::vector<std::int32_t> slots(U32At(bytes, kSlotCountOffset));
  for (std::size_t i = 0; i < slots.size(); ++i)
    slots[i] = static_cast<std::int32_t>(U32At(bytes, kSlotsOffset + 4 * i));
  return slots;
}

class CustomDictionaryTest : public ::testing::Test {
 protected:
  // A file holding the added word "alpha", the excluded word "beta" and the pair "teh" -> "the".
  std::string MakeFile(const std::string& name) {
    TCustomDictionary dictionary;
    dictionary.AddIgnore("alpha");
    dictionary.AddExclude("beta");
    dictionary.AddAutoCorrect("teh", "the");
    const std::string fileName = Folder.File(name);
    EXPECT_TRUE(dictionary.SaveToFile(fileName));
    return fileName;
  }

  TWords Content(const std::string& fileName) {
    TCustomDictionary dictionary;
    EXPECT_TRUE(dictionary.SetFilename(fileName));
    return Words(dictionary);
  }

  TTempFolder Folder;
};

TEST_F(CustomDictionaryTest, MissingFileLoadsEmptyAndUnloadingCreatesIt) {
  const std::string name = Folder.File("new.adu");
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  EXPECT_TRUE(dictionary.RecordChanges());
  EXPECT_TRUE(dictionary.SetLoaded(true));
  EXPECT_TRUE(dictionary.Dirty);
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_TRUE(dictionary.SetLoaded(false));
  const std::string bytes = ReadAll(name);
  ASSERT_EQ(bytes.size(), 145u);
  EXPECT_EQ(bytes[119], '\0');
  EXPECT_EQ(bytes[120], '\x1A');
  EXPECT_EQ(bytes.substr(121), std::string(24, '\0'));
  EXPECT_FALSE(dictionary.Dirty);
}

TEST_F(CustomDictionaryTest, EntriesAreFoundByKindAndExactSpelling) {
  TCustomDictionary dictionary;
  EXPECT_TRUE(dictionary.AddIgnore("colour"));
  EXPECT_TRUE(dictionary.AddIgnore("Word"));
  EXPECT_TRUE(dictionary.AddIgnore("word"));
  EXPECT_TRUE(dictionary.AddExclude("teh"));
  EXPECT_TRUE(dictionary.AddAutoCorrect("adn", "and"));
  EXPECT_FALSE(dictionary.RecordChanges());

  EXPECT_TRUE(dictionary.HasIgnore("colour"));
  EXPECT_FALSE(dictionary.HasIgnore("Colour"));
  EXPECT_TRUE(dictionary.HasIgnore("Word"));
  EXPECT_FALSE(dictionary.AddIgnore("teh"));
  EXPECT_FALSE(dictionary.HasIgnore("teh"));
  EXPECT_TRUE(dictionary.HasExclude("teh"));
  EXPECT_FALSE(dictionary.HasExclude("adn"));
  std::string replacement = "unchanged";
  EXPECT_FALSE(dictionary.FindAutoCorrect("colour", replacement));
  EXPECT_EQ(replacement, "unchanged");
  EXPECT_TRUE(dictionary.FindAutoCorrect("adn", replacement));
  EXPECT_EQ(replacement, "and");

  EXPECT_FALSE(dictionary.RemoveIgnore("teh"));
  EXPECT_TRUE(dictionary.RemoveExclude("teh"));
  EXPECT_TRUE(dictionary.AddIgnore("teh"));
  EXPECT_TRUE(dictionary.RemoveAutoCorrect("adn"));
  EXPECT_FALSE(dictionary.FindAutoCorrect("adn", replacement));
  EXPECT_EQ(Words(dictionary), (TWords{"I:Word", "I:colour", "I:teh", "I:word"}));
}

TEST_F(CustomDictionaryTest, EntriesItCannotHoldAreRefused) {
  TCustomDictionary dictionary;
  const std::string longest(TCustomDictionary::kMaxEntryLength, 'x');
  EXPECT_FALSE(dictionary.AddIgnore(""));
  EXPECT_FALSE(dictionary.AddIgnore(longest + "x"));
  EXPECT_TRUE(dictionary.AddIgnore(longest));
  EXPECT_FALSE(dictionary.AddAutoCorrect("abc", std::string(TCustomDictionary::kMaxEntryLength - 2, 'y')));
  EXPECT_TRUE(dictionary.AddAutoCorrect("abc", std::string(TCustomDictionary::kMaxEntryLength - 3, 'y')));
  EXPECT_FALSE(dictionary.AddIgnore(std::string_view("nul\0word", 8)));
  EXPECT_FALSE(dictionary.AddAutoCorrect("nul", std::string_view("in\0it", 5)));
  EXPECT_FALSE(dictionary.HasIgnore("nul"));
  EXPECT_EQ(dictionary.IgnoreCount(), 1);
  EXPECT_EQ(dictionary.AutoCorrectCount(), 1);
}

TEST_F(CustomDictionaryTest, KindListsAnswerEmptyOutsideTheirRange) {
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(MakeFile("kinds.adu")));
  EXPECT_EQ(dictionary.IgnoreCount(), 1);
  EXPECT_EQ(dictionary.ExcludeCount(), 1);
  EXPECT_EQ(dictionary.AutoCorrectCount(), 1);
  EXPECT_EQ(dictionary.IgnoreWord(0), "alpha");
  EXPECT_EQ(dictionary.IgnoreWord(1), "");
  EXPECT_EQ(dictionary.IgnoreWord(-1), "");
  EXPECT_EQ(dictionary.ExcludeWord(0), "beta");
  std::string word = "w";
  std::string replacement = "r";
  dictionary.AutoCorrectPair(1, replacement, word);
  EXPECT_EQ(word, "");
  EXPECT_EQ(replacement, "");
  dictionary.AutoCorrectPair(0, replacement, word);
  EXPECT_EQ(word, "teh");
  EXPECT_EQ(replacement, "the");
  EXPECT_TRUE(dictionary.AddIgnore("gamma"));
  EXPECT_EQ(dictionary.IgnoreCount(), 2);
  EXPECT_EQ(dictionary.IgnoreWord(1), "gamma");
}

// The first word makes 251 slots; the 63rd live entry (63 x 4 >= 251) makes 509 and leaves the
// removed slots behind.
TEST_F(CustomDictionaryTest, TableGrowsWhenAQuarterFull) {
  TCustomDictionary dictionary;
  const std::string name = Folder.File("grow.adu");
  const auto saved = [&] {
    EXPECT_TRUE(dictionary.SaveToFile(name));
    return SlotsOf(ReadAll(name));
  };
  const auto count = [](const std::vector<std::int32_t>& slots, bool removed) {
    return std::count_if(slots.begin(), slots.end(),
                         [&](std::int32_t v) { return removed ? v == -1 : v > 0; });
  };
  EXPECT_EQ(saved().size(), 0u);
  dictionary.AddIgnore("0w");
  EXPECT_EQ(saved().size(), 251u);
  for (int i = 1; i < 62; ++i) dictionary.AddIgnore(std::to_string(i) + "w");
  dictionary.RemoveIgnore("0w");
  dictionary.RemoveIgnore("1w");
  dictionary.AddIgnore("62w");
  dictionary.AddIgnore("63w");
  std::vector<std::int32_t> slots = saved();
  EXPECT_EQ(slots.size(), 251u);
  EXPECT_EQ(count(slots, true), 2);
  EXPECT_EQ(count(slots, false), 62);
  dictionary.AddIgnore("64w");
  slots = saved();
  EXPECT_EQ(slots.size(), 509u);
  EXPECT_EQ(count(slots, true), 0);
  EXPECT_EQ(count(slots, false), 63);
  for (int i = 2; i <= 64; ++i) EXPECT_TRUE(dictionary.HasIgnore(std::to_string(i) + "w")) << i;
  EXPECT_FALSE(dictionary.HasIgnore("0w"));
  EXPECT_EQ(U32At(ReadAll(name), 121), 63u);
  EXPECT_EQ(U32At(ReadAll(name), 133), 63u);
}

TEST_F(CustomDictionaryTest, ClearedDictionaryLeavesTheFileUnlessDirty) {
  const std::string name = MakeFile("clear.adu");
  const std::string before = ReadAll(name);
  {
    TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFilename(name));
    dictionary.Clear();
    EXPECT_EQ(dictionary.IgnoreCount(), 0);
    EXPECT_FALSE(dictionary.HasIgnore("alpha"));
    const std::string copy = Folder.File("copy.adu");
    EXPECT_TRUE(dictionary.SaveToFile(copy));
    EXPECT_EQ(ReadAll(copy).size(), 145u);
  }
  EXPECT_EQ(ReadAll(name), before);

  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  dictionary.AddIgnore("delta");
  dictionary.Clear();
  EXPECT_TRUE(dictionary.Dirty);
  EXPECT_TRUE(dictionary.SetLoaded(false));
  EXPECT_EQ(Content(name), TWords{});
}

// Without a file the changes are not saved, and Save says so, whether the dictionary was made
// memory-only or a file name it was given was refused.
TEST_F(CustomDictionaryTest, MemoryOnlyDictionaryNeverTouchesTheDisk) {
  const std::string foreign = Folder.File("foreign.adu");
  SafeSaveFile(foreign, std::string(200, 'F'));
  for (const bool refusedName : {false, true}) {
    SCOPED_TRACE(refusedName);
    TCustomDictionary dictionary;
    if (refusedName) {
      EXPECT_FALSE(dictionary.SetFilename(foreign));
    }
    EXPECT_TRUE(dictionary.FileName().empty());
    EXPECT_TRUE(dictionary.AddIgnore("alpha"));
    EXPECT_TRUE(dictionary.Loaded());
    EXPECT_TRUE(dictionary.Dirty);
    EXPECT_FALSE(dictionary.Save());
    EXPECT_TRUE(dictionary.Dirty);
    EXPECT_FALSE(dictionary.SetLoaded(false));
    EXPECT_TRUE(dictionary.HasIgnore("alpha"));
  }
  EXPECT_EQ(Folder.Entries(), std::vector<std::string>{"foreign.adu"});
  EXPECT_EQ(ReadAll(foreign), std::string(200, 'F'));

  // Given a file afterwards, it starts from that file.
  TCustomDictionary dictionary;
  dictionary.AddIgnore("zeta");
  const std::string name = MakeFile("later.adu");
  ASSERT_TRUE(dictionary.SetFilename(name));
  EXPECT_FALSE(dictionary.Dirty);
  EXPECT_EQ(Words(dictionary), (TWords{"A:teh=the", "E:beta", "I:alpha"}));
}

// A program that ended between making a file and writing it leaves no bytes; that is an empty
// dictionary, which every program can load, add to and save, also when it appears under a
// dictionary that was loaded from a full file.
TEST_F(CustomDictionaryTest, FileOfNoBytesIsAnEmptyDictionary) {
  const std::string name = Folder.File("empty.adu");
  SafeSaveFile(name, "");
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  EXPECT_TRUE(dictionary.SetLoaded(true));
  EXPECT_FALSE(dictionary.Dirty);
  EXPECT_EQ(dictionary.IgnoreCount(), 0);
  EXPECT_TRUE(dictionary.AddIgnore("gamma"));
  EXPECT_TRUE(dictionary.Save());
  EXPECT_EQ(Content(name), TWords{"I:gamma"});

  SafeSaveFile(name, "");
  EXPECT_TRUE(dictionary.AddExclude("delta"));
  EXPECT_TRUE(dictionary.Save());
  EXPECT_EQ(Content(name), TWords{"E:delta"});
}

TEST_F(CustomDictionaryTest, NewFileNameSavesTheOldFileFirst) {
  const std::string first = MakeFile("first.adu");
  const std::string foreign = Folder.File("foreign.adu");
  SafeSaveFile(foreign, std::string(200, 'F'));
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(first));
  dictionary.AddIgnore("gamma");
  EXPECT_FALSE(dictionary.SetFilename(foreign));
  EXPECT_EQ(dictionary.FileName(), first);
  EXPECT_TRUE(dictionary.HasIgnore("gamma"));

  const std::string second = Folder.File("second.adu");
  ASSERT_TRUE(dictionary.SetFilename(second));
  EXPECT_TRUE(dictionary.Loaded());
  EXPECT_FALSE(dictionary.HasIgnore("gamma"));
  EXPECT_EQ(Content(first), (TWords{"A:teh=the", "E:beta", "I:alpha", "I:gamma"}));
}

// Each damage leaves the banner intact, so the name is taken but the file never loads: look-ups
// find nothing, changes stay in memory and a save writes nothing.
TEST_F(CustomDictionaryTest, DamagedFilesAreRefused) {
  const std::string good = ReadAll(MakeFile("good.adu"));
  const std::uint32_t h = U32At(good, kSlotCountOffset);
  const std::size_t poolSizeOffset = kSlotsOffset + 4 * h;
  const std::vector<std::int32_t> slots = SlotsOf(good);
  std::size_t firstLive = 0;
  while (slots[firstLive] <= 0) ++firstLive;
  const std::size_t liveSlot = kSlotsOffset + 4 * firstLive;

  struct TCase {
    const char* What;
    std::string Bytes;
  };
  std::vector<TCase> cases;
  const auto damage = [&](const char* what, auto change) {
    std::string bytes = good;
    change(bytes);
    cases.push_back({what, bytes});
  };
  damage("ends inside the counts", [](std::string& b) { b.resize(130); });
  damage("slot count not a table size", [&](std::string& b) { PutU32(b, kSlotCountOffset, 250); });
  damage("slot count of one", [&](std::string& b) { PutU32(b, kSlotCountOffset, 1); });
  damage("slots beyond the file", [&](std::string& b) { PutU32(b, kSlotCountOffset, 2147483647); });
  damage("pool beyond the file", [&](std::string& b) { PutU32(b, poolSizeOffset, 100000); });
  damage("slot beyond the pool", [&](std::string& b) { PutU32(b, liveSlot, 100000); });
  damage("slot below -1", [&](std::string& b) { PutU32(b, liveSlot, static_cast<std::uint32_t>(-5)); });
  damage("unknown kind", [&](std::string& b) { b[poolSizeOffset + 4 + slots[firstLive] - 1] = 'X'; });
  damage("word without its 0", [&](std::string& b) {
    b.resize(b.size() - 1);
    PutU32(b, poolSizeOffset, U32At(b, poolSizeOffset) - 1);
  });
  damage("pair without its second 0", [&](std::string& b) {
    const std::size_t pool = poolSizeOffset + 4;
    const std::size_t pair = b.find("teh", pool);
    b.resize(pair + 4);
    PutU32(b, poolSizeOffset, static_cast<std::uint32_t>(b.size() - pool));
  });

  const std::string name = Folder.File("damaged.adu");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    SafeSaveFile(name, c.Bytes);
    TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFilename(name));
    EXPECT_FALSE(dictionary.SetLoaded(true));
    EXPECT_FALSE(dictionary.HasIgnore("alpha"));
    EXPECT_TRUE(dictionary.AddIgnore("gamma"));
    EXPECT_TRUE(dictionary.HasIgnore("gamma"));
    EXPECT_FALSE(dictionary.Save());
    EXPECT_TRUE(dictionary.Dirty);
    EXPECT_EQ(ReadAll(name), c.Bytes);
  }
}

// A refused file is not read again until its date changes; what was changed meanwhile is then
// replayed on it.
TEST_F(CustomDictionaryTest, RefusalHoldsUntilTheFileDateChanges) {
  const std::string name = MakeFile("late.adu");
  const std::string good = ReadAll(name);
  std::string damaged = good;
  PutU32(damaged, kSlotCountOffset, 250);
  SafeSaveFile(name, damaged);
  // Whole seconds: some platforms set file times only to the second.
  const std::filesystem::file_time_type date =
      std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(name)) -
      std::chrono::hours(2);
  std::filesystem::last_write_time(name, date);

  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  EXPECT_FALSE(dictionary.HasIgnore("alpha"));
  EXPECT_TRUE(dictionary.AddIgnore("gamma"));
  SafeSaveFile(name, good);
  std::filesystem::last_write_time(name, date);
  EXPECT_FALSE(dictionary.HasIgnore("alpha"));
  EXPECT_FALSE(dictionary.Loaded());

  std::filesystem::last_write_time(name, date - std::chrono::hours(1));
  EXPECT_TRUE(dictionary.HasIgnore("alpha"));
  EXPECT_TRUE(dictionary.Loaded());
  EXPECT_TRUE(dictionary.HasIgnore("gamma"));
  EXPECT_TRUE(dictionary.Dirty);
  EXPECT_TRUE(dictionary.SetLoaded(false));
  EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:alpha", "I:gamma"}));
}

// 251 slots all removed, or all live with words that are not where their hash puts them: probes
// end after one round, and the next added word rebuilds the table so that every word is found.
TEST_F(CustomDictionaryTest, TablesWithoutEmptySlotsEndEveryProbe) {
  const std::string header = ReadAll(MakeFile("header.adu")).substr(0, kSlotCountOffset);
  for (const bool live : {false, true}) {
    SCOPED_TRACE(live);
    std::string bytes = header;
    bytes.resize(kSlotsOffset + 4 * 251 + 4);
    PutU32(bytes, kSlotCountOffset, 251);
    std::string pool;
    for (int i = 0; i < 251; ++i) {
      std::int32_t value = -1;
      if (live) {
        value = static_cast<std::int32_t>(pool.size() + 1);
        pool += 'I' + std::to_string(i) + "x" + '\0';
      }
      PutU32(bytes, kSlotsOffset + 4 * i, static_cast<std::uint32_t>(value));
    }
    PutU32(bytes, kSlotsOffset + 4 * 251, static_cast<std::uint32_t>(pool.size()));
    bytes += pool;
    const std::string name = Folder.File("full.adu");
    SafeSaveFile(name, bytes);

    TCustomDictionary dictionary;
    ASSERT_TRUE(dictionary.SetFilename(name));
    EXPECT_FALSE(dictionary.HasIgnore("missing"));
    EXPECT_TRUE(dictionary.AddIgnore("added"));
    EXPECT_TRUE(dictionary.HasIgnore("added"));
    for (int i = 0; i < 251; ++i) EXPECT_EQ(dictionary.HasIgnore(std::to_string(i) + "x"), live) << i;
  }
}

TEST_F(CustomDictionaryTest, FailedSaveKeepsTheChangesForTheNextSave) {
  const std::string name = MakeFile("keep.adu");
  const std::string good = ReadAll(name);
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  EXPECT_TRUE(dictionary.AddIgnore("gamma"));
  SafeSaveFile(name, "another program's file");
  EXPECT_FALSE(dictionary.Save());
  EXPECT_TRUE(dictionary.Dirty);
  EXPECT_FALSE(dictionary.SetLoaded(false));
  EXPECT_TRUE(dictionary.Loaded());
  EXPECT_TRUE(dictionary.HasIgnore("gamma"));

  SafeSaveFile(name, good);
  EXPECT_TRUE(dictionary.RemoveIgnore("alpha"));
  EXPECT_TRUE(dictionary.SetLoaded(false));
  EXPECT_FALSE(dictionary.Dirty);
  EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:gamma"}));
}

TEST_F(CustomDictionaryTest, SaveWaitsForAnotherProgramsLock) {
  const std::string name = MakeFile("locked.adu");
  const std::string lock = TDictionarySaveLock::LockName(name);
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  dictionary.AddIgnore("gamma");
  {
    const TDictionarySaveLock other(name);
    ASSERT_TRUE(other.Acquired());
    EXPECT_FALSE(dictionary.Save());
    EXPECT_FALSE(dictionary.SaveToFile(name));
    EXPECT_TRUE(dictionary.Dirty);
    EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:alpha"}));
  }
  EXPECT_TRUE(dictionary.Save());
  EXPECT_FALSE(std::filesystem::exists(lock));
  EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:alpha", "I:gamma"}));

  // Earlier versions locked with a folder, which a program killed while saving left behind.
  std::filesystem::create_directory(lock);
  dictionary.AddIgnore("delta");
  EXPECT_TRUE(dictionary.Save());
  EXPECT_FALSE(std::filesystem::exists(lock));
  EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:alpha", "I:delta", "I:gamma"}));
}

// Something under the lock file's name that is no lock file (here a folder that is not empty, which
// no earlier version left): it is not taken for a held lock but reported, once, naming its path; the
// saves go nowhere without the lock and keep their changes until the folder is gone.
TEST_F(CustomDictionaryTest, AFolderInTheLocksPlaceIsReportedOnceAndFailsTheSave) {
  const std::string name = MakeFile("unlockable.adu");
  const std::string lock = TDictionarySaveLock::LockName(name);
  std::filesystem::create_directory(lock);
  std::ofstream(lock + "/inside").put('x');
  TCustomDictionary dictionary;
  std::vector<std::string> reports;
  dictionary.OnSaveProblem = [&](const std::string& message) { reports.push_back(message); };
  ASSERT_TRUE(dictionary.SetFilename(name));
  dictionary.AddIgnore("gamma");
  const TDictionarySaveLock attempt(name, std::chrono::milliseconds(0));
  EXPECT_FALSE(attempt.Acquired());
  EXPECT_NE(attempt.Problem().find("\"" + lock + "\" is a folder"), std::string::npos) << attempt.Problem();
  EXPECT_FALSE(dictionary.Save());
  EXPECT_FALSE(dictionary.Save());
  EXPECT_TRUE(dictionary.Dirty);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports.front(), attempt.Problem());
  EXPECT_TRUE(std::filesystem::exists(lock + "/inside"));
  EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:alpha"}));
  std::filesystem::remove_all(lock);
  EXPECT_TRUE(dictionary.Save());
  EXPECT_EQ(Content(name), (TWords{"A:teh=the", "E:beta", "I:alpha", "I:gamma"}));
}

// A dictionary reached through a symbolic link (from another folder, relative or absolute, or through
// a link to a link) is saved into the file the link leads to: the link stays a link, the file gets
// the words, and the save takes the lock of the file's own name, so that saves through each of its
// names exclude each other.
TEST_F(CustomDictionaryTest, SavingThroughALinkSavesTheFileItLeadsTo) {
  namespace fs = std::filesystem;
  struct TCase {
    const char* Name;
    std::function<void(const std::string& file, const std::string& link)> MakeLink;
  };
  const TCase cases[] = {
      {"relative",
       [](const std::string&, const std::string& link) { fs::create_symlink("../A/d.adu", link); }},
      {"absolute", [](const std::string& file, const std::string& link) { fs::create_symlink(file, link); }},
      {"link to a link",
       [](const std::string& file, const std::string& link) {
         fs::create_symlink(file, link + ".first");
         fs::create_symlink(fs::path(link).filename().string() + ".first", link);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TTempFolder folder;
    fs::create_directories(folder.File("A"));
    fs::create_directories(folder.File("B"));
    const std::string file = folder.File("A/d.adu");
    const std::string link = folder.File("B/l.adu");
    {
      TCustomDictionary original;
      ASSERT_TRUE(original.SetFilename(file));
      original.AddIgnore("alpha");
      ASSERT_TRUE(original.Save());
    }
    try {
      c.MakeLink(file, link);
    } catch (const fs::filesystem_error& refused) {
      GTEST_SKIP() << "this system makes no symbolic links here: " << refused.what();
    }
    TCustomDictionary linked;
    ASSERT_TRUE(linked.SetFilename(link));
    linked.AddIgnore("gamma");
    {
      const TDictionarySaveLock other(file, std::chrono::milliseconds(0));
      ASSERT_TRUE(other.Acquired());
      EXPECT_FALSE(linked.Save());
    }
    EXPECT_TRUE(linked.Save());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Content(file), (TWords{"I:alpha", "I:gamma"}));
    EXPECT_FALSE(fs::exists(TDictionarySaveLock::LockName(link)));
  }
}

// A dictionary with two names (hard links) is one file: a word saved through either name is in the
// dictionary the other name opens.
TEST_F(CustomDictionaryTest, ADictionaryWithTwoNamesStaysOneFile) {
  const std::string first = MakeFile("first.adu");
  const std::string second = Folder.File("second.adu");
  try {
    std::filesystem::create_hard_link(first, second);
  } catch (const std::filesystem::filesystem_error& refused) {
    GTEST_SKIP() << "this system makes no hard links here: " << refused.what();
  }
  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(second));
  dictionary.AddIgnore("gamma");
  ASSERT_TRUE(dictionary.Save());
  const TWords expected{"A:teh=the", "E:beta", "I:alpha", "I:gamma"};
  EXPECT_EQ(Content(first), expected);
  EXPECT_EQ(Content(second), expected);
  EXPECT_EQ(FileNameCount(first), 2);
}

// Saves killed before their temporary file replaced the dictionary leave it behind; the next save
// removes those of its own file and nothing else.
TEST_F(CustomDictionaryTest, SaveRemovesTemporaryFilesThatKilledSavesLeft) {
  const std::string name = MakeFile("words.adu");
  const std::string other = MakeFile("other.adu");
  for (const std::string& target : {name, name, other}) {
    const TSafeSaveStream stream(target);
    SafeSaveFile(stream.TempFileName() + ".left", "half a save");
  }
  for (const std::string& entry : Folder.Entries())
    if (entry.ends_with(".left"))
      std::filesystem::rename(Folder.File(entry), Folder.File(entry.substr(0, entry.size() - 5)));
  ASSERT_EQ(Folder.Entries().size(), 5u);

  TCustomDictionary dictionary;
  ASSERT_TRUE(dictionary.SetFilename(name));
  dictionary.AddIgnore("gamma");
  EXPECT_TRUE(dictionary.Save());
  std::vector<std::string> entries = Folder.Entries();
  std::sort(entries.begin(), entries.end());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], "other.adu");
  EXPECT_TRUE(entries[1].starts_with("other.adu.~")) << entries[1];
  EXPECT_EQ(entries[2], "words.adu");
}

}  // namespace
