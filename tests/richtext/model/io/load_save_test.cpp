#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_name.h"
#include "base/file_stream.h"
#include "base/memory_stream.h"
#include "base/safe_save.h"
#include "richtext/model/default_reader_writer.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/model/io/notation_io.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"
#include "tests/support/temp_folder.h"

namespace {

// The editing layer's deletion of the selection, which the model leaves to the layers above.
class TEditedDocument : public TWPRTFTextIo {
 public:
  bool DeleteSelection() override {
    if (!TWPRTFText::HasSelection()) return false;
    TTextPosition from = SelReversed ? SelEnd : SelAnchor;
    TTextPosition to = SelReversed ? SelAnchor : SelEnd;
    ClearSelection();
    DeleteRange(from.Par, from.Line, from.Pos, to.Par, to.Line, to.Pos);
    Cursor = from;
    return true;
  }
};

// A stream that is not in memory, as a file is.
class TOtherStream : public TStream {
 public:
  explicit TOtherStream(std::string bytes) : Bytes_(std::move(bytes)) {}
  std::size_t Read(void* buffer, std::size_t count) override { return Memory_.Read(buffer, count); }
  std::size_t Write(const void* buffer, std::size_t count) override { return Memory_.Write(buffer, count); }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override { return Memory_.Seek(offset, origin); }

 private:
  std::string Bytes_;
  TMemoryStream Memory_{Bytes_};
};

class LoadSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNotationIo();
    doc.TextLoadFormat = "RTF";
    doc.TextSaveFormat = "RTF";
  }
  TNotationIoScript& Script() { return TNotationIoScript::Current(); }
  bool Load(std::string_view notation) {
    TMemoryStream stream{notation};
    return doc.LoadFromStream(stream);
  }
  std::string Dump() const { return DumpDocument(doc); }

  TEditedDocument doc;
};

TEST_F(LoadSaveTest, AnEmptyDocumentIsReplacedAndAFilledOneTakesAnInsert) {
  struct TCase {
    const char* Start;
    const char* Read;
    const char* Expected;
    bool InsertMode;
  } cases[] = {
      {"^", "one/two", "one/two^", false},
      {"Hello ^world", "A/B", "Hello |A/B|^world", true},  // lines are storage: splits show
      {"[Hello] world", "X", "|X|^ world", true},          // the selection goes first
  };
  for (const TCase& c : cases) {
    BuildDocument(doc, c.Start);
    EXPECT_TRUE(Load(c.Read)) << c.Start;
    EXPECT_EQ(Dump(), c.Expected) << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << c.Start;
    EXPECT_EQ(doc.LastIOResult, 0);
    if (c.Read[0] != 0) {
      EXPECT_EQ(Script().ReaderInsertMode, c.InsertMode) << c.Start;
    }
  }
}

TEST_F(LoadSaveTest, AWholeReadDropsTheFootnotesOfTheTextItReplaces) {
  // The text that referred to the footnote is gone; its record must not outlive the read, where a
  // footnote of the new text would find it under its own number.
  BuildDocument(doc, "^");
  AddFootnote(doc, '*', 1, "stale");
  EXPECT_TRUE(Load("one"));
  EXPECT_TRUE(doc.Footnotes().empty());
  EXPECT_EQ(doc.FindFootnote(1), nullptr);
}

TEST_F(LoadSaveTest, AWholeReadCanKeepTheCursorAtTheStartOnce) {
  doc.KeepCursor = true;
  Load("one/two");
  EXPECT_EQ(Dump(), "^one/two");
  EXPECT_FALSE(doc.KeepCursor);
}

TEST_F(LoadSaveTest, AFailingReaderClearsAWholeReadAndLeavesAnInsertUnchanged) {
  Script().ReaderThrows = true;
  struct TCase {
    const char* Start;
    const char* Expected;
  } cases[] = {
      {"^", "^"},
      {"[Hello] world/Next", "[^Hello] world/Next"},
  };
  for (const TCase& c : cases) {
    BuildDocument(doc, c.Start);
    EXPECT_FALSE(Load("new/text"));
    EXPECT_EQ(doc.LastIOResult, 5);
    EXPECT_EQ(Dump(), c.Expected);
    EXPECT_EQ(CheckModelInvariants(doc), "");
    EXPECT_FALSE(doc.Loading);
  }
}

TEST_F(LoadSaveTest, RefusedPastesLeaveTheDocumentUnchangedOrCleared) {
  struct TCase {
    const char* Start;
    bool Protected;
    bool HookAllows;
    const char* Expected;
  } cases[] = {
      {"[Hello] world", false, false, "[^Hello] world"},
      {"Hel^lo", true, true, "Hel^lo"},
      {"^", false, false, "^"},  // a refused whole read clears again
  };
  for (const TCase& c : cases) {
    BuildDocument(doc, c.Start);
    doc.ProtectionHook = [&c](TParagraph*, TLine*, int) { return c.Protected; };
    doc.OnBeforePaste = [&c](TObject*, bool& allow, TParagraph*) { allow = c.HookAllows; };
    Load("X/Y");
    EXPECT_EQ(Dump(), c.Expected) << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << c.Start;
  }
}

TEST_F(LoadSaveTest, UndoingAPasteRestoresTheParagraphsAroundIt) {
  doc.EditOptions |= wpActivateUndo;
  doc.PasteUndoKind = 12;
  BuildDocument(doc, "Hello ^world/Next");
  Load("A/B");
  EXPECT_EQ(Dump(), "Hello |A/B|^world/Next");
  doc.Undo();
  EXPECT_EQ(DumpChain(doc.FirstPar), "Hello world/Next");
  EXPECT_EQ(CheckModelInvariants(doc), "");
}

TEST_F(LoadSaveTest, PastedParagraphsTakeTheCursorParagraphsPreservedProperties) {
  BuildDocument(doc, "<li=300,fi=100,shade=20,brd>ab^");
  doc.ClipboardOptions = wpcoPreserveIndents | wpcoPreserveShading;
  Load("<li=50>x/<ri=70>y");
  EXPECT_EQ(Dump(), "<brd,fi=100,li=300,shade=20>ab|x/<fi=100,li=300,shade=20>y|^");
}

TEST_F(LoadSaveTest, ReaderResultAndHandOver) {
  Script().ReaderResult = 3;
  doc.HTMLFilePath = "/docs/";
  EXPECT_FALSE(Load("a"));
  EXPECT_EQ(doc.LastIOResult, 3);
  EXPECT_EQ(Script().ReaderBasePath, "/docs/");
  EXPECT_TRUE(Script().ReaderHadTarget);
}

TEST_F(LoadSaveTest, AStreamNotInMemoryIsLeftWhereTheReaderStopped) {
  TOtherStream stream("xxone/two");
  stream.SetPosition(2);
  EXPECT_TRUE(doc.LoadFromStream(stream));
  EXPECT_EQ(Dump(), "one/two^");
  EXPECT_EQ(stream.Position(), 9);
}

TEST_F(LoadSaveTest, WriterStepsStopAtTheFirstNonZeroResult) {
  BuildDocument(doc, "text");
  struct TCase {
    std::uint8_t Head;
    std::uint8_t Body;
    std::vector<std::string> Log;
    std::uint8_t Result;
  } cases[] = {
      {0, 0, {"head", "body", "tail"}, 0},
      {5, 0, {"head"}, 5},
      {0, 6, {"head", "body"}, 6},
  };
  for (const TCase& c : cases) {
    TNotationIoScript::Reset();
    Script().HeadResult = c.Head;
    Script().BodyResult = c.Body;
    TMemoryStream out;
    EXPECT_EQ(doc.SaveToStream(out), c.Result == 0);
    EXPECT_EQ(doc.LastIOResult, c.Result);
    EXPECT_EQ(Script().Log, c.Log);
    EXPECT_EQ(Script().InitCalls, 2);  // after creation and before the write
  }
}

TEST_F(LoadSaveTest, AMemoryStreamKeepsOnlyWhatWasWrittenAlsoWhenTheWriterThrows) {
  BuildDocument(doc, "text/more");
  TMemoryStream out{"pre"};
  out.SetPosition(3);
  EXPECT_TRUE(doc.SaveToStream(out));
  EXPECT_EQ(std::string(out.View()), "pretext/more");
  Script().WriterThrows = true;
  TMemoryStream failed;
  EXPECT_THROW(doc.SaveToStream(failed), std::runtime_error);
  EXPECT_EQ(std::string(failed.View()), "text/more");
  EXPECT_EQ(doc.LastIOResult, 5);
}

TEST_F(LoadSaveTest, TheRoundTripThroughTheChoiceKeepsTheText) {
  BuildDocument(doc, "one/<li=20>two");
  TMemoryStream stream;
  ASSERT_TRUE(doc.SaveToStream(stream));
  TEditedDocument copy;
  copy.TextLoadFormat = "AUTO";
  DefaultReaderWriter().TextReaderName = "TWPRTFReader";  // the notation sniffs as plain text
  stream.SetPosition(0);
  EXPECT_TRUE(copy.LoadFromStream(stream));
  DefaultReaderWriter().TextReaderName = "TWPTextReader";
  EXPECT_EQ(DumpChain(copy.FirstPar), "one/<li=20>two");
}

TEST_F(LoadSaveTest, SelectionSavesWriteTheOrderedRangeOrNothing) {
  BuildDocument(doc, "ab]cd/ef[gh");
  TMemoryStream out;
  EXPECT_TRUE(doc.SaveSelectionToStream(out));
  EXPECT_EQ(Script().WriterFromPar, doc.ParagraphByIndex(0));
  EXPECT_EQ(Script().WriterFromPos, 2);
  EXPECT_EQ(Script().WriterToPar, doc.ParagraphByIndex(1));
  EXPECT_EQ(Script().WriterToPos, 2);
  TNotationIoScript::Reset();
  BuildDocument(doc, "ab^cd");
  EXPECT_TRUE(doc.SaveSelectionToStream(out));
  EXPECT_TRUE(Script().Log.empty());
}

TEST_F(LoadSaveTest, FontStatisticsAndColourMarksCoverHeaderAndFooterTexts) {
  BuildDocument(doc, "abc");
  doc.FirstPar->FirstLine->Attrs[0].Font = 3;
  doc.FirstPar->FirstLine->Attrs[1].Font = 2;
  doc.FirstPar->FirstLine->Attrs[2].Font = 2;
  doc.ExtendedColorMode = true;
  doc.UseColorMarks = true;
  doc.Header.ColorEntry(9).Used = true;
  TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
  header->SetParagraphs(BuildChain("h", false));
  header->First->FirstLine->Attrs[0].Color = 7;
  header->First->ShadingColor = 5;
  Script().WantsBaseAttr = true;
  TMemoryStream out;
  doc.SaveToStream(out);
  EXPECT_EQ(Script().WriterBaseFont, 2);
  EXPECT_EQ(Script().WriterBaseSize, doc.CurrentAttr.Size);
  EXPECT_TRUE(doc.Header.ColorEntry(7).Used);
  EXPECT_TRUE(doc.Header.ColorEntry(5).Used);
  EXPECT_FALSE(doc.Header.ColorEntry(9).Used);
}

class FileSaveTest : public LoadSaveTest {
 protected:
  std::string ReadFile(const std::string& name) {
    TMemoryStream content;
    content.LoadFromFile(name);
    return std::string(content.View());
  }
  TTempFolder folder;
};

TEST_F(FileSaveTest, TheOriginalIsReplacedOnlyByAFinishedSave) {
  const std::string name = folder.File("doc.rtf");
  SafeSaveFile(name, "old");
  BuildDocument(doc, "new");
  doc.TextSaveFormat = "AUTO";
  Script().BodyResult = 5;
  doc.SaveToFile(name);
  EXPECT_EQ(ReadFile(name), "old");
  Script().BodyResult = 0;
  Script().WriterThrows = true;
  EXPECT_THROW(doc.SaveToFile(name), std::runtime_error);
  EXPECT_EQ(ReadFile(name), "old");
  Script().WriterThrows = false;
  doc.SaveToFile(name);
  EXPECT_EQ(ReadFile(name), "new");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"doc.rtf"});
  EXPECT_TRUE(Script().WriterNoNullChar);
  EXPECT_FALSE(doc.SavingToFile);
  EXPECT_TRUE(doc.FileExtension.empty());
  EXPECT_TRUE(doc.HTMLFilePath.empty());
}

TEST_F(FileSaveTest, TheExtensionChoosesOnlyDuringTheFileCall) {
  BuildDocument(doc, "");
  doc.TextSaveFormat = "AUTO";
  doc.SaveToFile(folder.File("empty.doc"));  // an empty document would otherwise be plain text
  EXPECT_EQ(Script().WriterRole, "rtf");
  TEditedDocument loaded;
  loaded.TextLoadFormat = "AUTO";
  loaded.LoadFromFile(folder.File("empty.doc"));
  EXPECT_EQ(loaded.LastIOResult, 0);
  EXPECT_EQ(Script().ReaderRole, "rtf");
  EXPECT_EQ(loaded.LoadedFilePath, IncludeTrailingPathDelimiter(folder.Path()));
  TMemoryStream out;
  doc.SaveToStream(out);
  EXPECT_EQ(Script().WriterRole, "text");
  EXPECT_FALSE(Script().WriterNoNullChar);
  doc.Header.StoreOptions |= soNoNULLChar;
  doc.SaveToStream(out);
  EXPECT_TRUE(Script().WriterNoNullChar);
}

}  // namespace
