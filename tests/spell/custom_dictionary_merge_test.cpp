// Two programs share one user dictionary file: each is a TCustomDictionary on the same file, and
// every save that finds the file changed merges its own changes into it.
#include <gtest/gtest.h>

#include "spell/custom_dictionary.h"
#include "tests/spell/custom_dictionary_words.h"
#include "tests/support/temp_folder.h"

namespace {

class CustomDictionaryMergeTest : public ::testing::Test {
 protected:
  CustomDictionaryMergeTest() : Name(Folder.File("shared.adu")) {
    TCustomDictionary setup;
    setup.SetFilename(Name);
    setup.AddIgnore("base");
    setup.AddIgnore("gone");
    setup.AddAutoCorrect("old", "x");
    EXPECT_TRUE(setup.Save());
    EXPECT_TRUE(Editor.SetFilename(Name));
    EXPECT_TRUE(Library.SetFilename(Name));
    EXPECT_TRUE(Editor.SetLoaded(true));
    EXPECT_TRUE(Library.SetLoaded(true));
  }

  TWords OnDisk() {
    TCustomDictionary reader;
    EXPECT_TRUE(reader.SetFilename(Name));
    return Words(reader);
  }

  TTempFolder Folder;
  const std::string Name;
  TCustomDictionary Editor;
  TCustomDictionary Library;
};

TEST_F(CustomDictionaryMergeTest, EachProgramsAddedWordSurvives) {
  Editor.AddIgnore("editor");
  Library.AddIgnore("library");
  EXPECT_TRUE(Editor.Save());
  EXPECT_TRUE(Library.Save());
  EXPECT_EQ(OnDisk(), (TWords{"A:old=x", "I:base", "I:editor", "I:gone", "I:library"}));
}

TEST_F(CustomDictionaryMergeTest, InterleavedChangesAndSavesLoseNothing) {
  Editor.AddIgnore("a1");
  Editor.RemoveIgnore("gone");
  EXPECT_TRUE(Editor.Save());

  Library.AddExclude("b1");
  Library.RemoveAutoCorrect("old");
  Library.AddAutoCorrect("old", "y");
  EXPECT_TRUE(Library.Save());

  Editor.AddAutoCorrect("a2", "z");
  Editor.RemoveIgnore("a1");
  Editor.AddIgnore("a1");
  EXPECT_TRUE(Editor.Save());

  Library.RemoveExclude("b1");
  Library.AddIgnore("b2");
  EXPECT_TRUE(Library.SetLoaded(false));
  Editor.AddExclude("a3");
  EXPECT_TRUE(Editor.SetLoaded(false));

  EXPECT_EQ(OnDisk(), (TWords{"A:a2=z", "A:old=y", "E:a3", "I:a1", "I:b2", "I:base"}));
  // Both load the merged file again and agree with it.
  EXPECT_EQ(Words(Editor), OnDisk());
  EXPECT_EQ(Words(Library), OnDisk());
}

// Editing a pair removes and adds it again: the later edit replaces what the other program saved.
TEST_F(CustomDictionaryMergeTest, EditedReplacementWinsOverTheOneOnDisk) {
  Library.RemoveAutoCorrect("old");
  Library.AddAutoCorrect("old", "z");
  EXPECT_TRUE(Library.Save());
  Editor.RemoveAutoCorrect("old");
  Editor.AddAutoCorrect("old", "y");
  EXPECT_TRUE(Editor.Save());
  EXPECT_EQ(OnDisk(), (TWords{"A:old=y", "I:base", "I:gone"}));
}

TEST_F(CustomDictionaryMergeTest, WordRemovedAndAddedAgainStays) {
  Library.AddIgnore("library");
  EXPECT_TRUE(Library.Save());
  Editor.RemoveIgnore("base");
  Editor.AddIgnore("base");
  Editor.RemoveIgnore("gone");
  EXPECT_TRUE(Editor.Save());
  EXPECT_EQ(OnDisk(), (TWords{"A:old=x", "I:base", "I:library"}));
}

// A program that saved once merges on every later save and replays only what it changed since.
TEST_F(CustomDictionaryMergeTest, LaterSavesReplayOnlyNewChanges) {
  Editor.AddIgnore("first");
  EXPECT_TRUE(Editor.Save());
  Library.RemoveIgnore("first");
  Library.AddIgnore("library");
  EXPECT_FALSE(Library.HasIgnore("first"));
  EXPECT_TRUE(Library.Save());
  EXPECT_EQ(OnDisk(), (TWords{"A:old=x", "I:base", "I:first", "I:gone", "I:library"}));
  Editor.AddIgnore("second");
  EXPECT_TRUE(Editor.Save());
  EXPECT_EQ(OnDisk(), (TWords{"A:old=x", "I:base", "I:first", "I:gone", "I:library", "I:second"}));
}

}  // namespace
