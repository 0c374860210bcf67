#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/exception.h"
#include "base/scoped_value.h"
#include "richtext/editing/wp_object_env.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/model/default_reader_writer.h"
#include "tests/richtext/editor/win/clipboard_content.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "win/clipboard.h"

namespace {

using cliptest::PutOnClipboard;
using cliptest::RtfFormat;

class ClipboardTest : public ::testing::Test {
 protected:
  ClipboardTest() { cliptest::RegisterPictureObjects(); }
  // Loads the text, keeps its dump as `Before` and puts the blocks on the clipboard.
  void Start(std::string_view notation, std::initializer_list<std::pair<UINT, std::string>> clipboard) {
    Form.Load(notation);
    Before = Form.Dump();
    PutOnClipboard(clipboard);
  }
  // The text an operation should leave: `expected`, or (null) the text and selection it started with.
  std::string Expected(const char* expected) const { return expected != nullptr ? expected : Before; }
  // The clipboard was closed again: another program (here the test) can open it.
  static void ExpectClipboardClosed() {
    EXPECT_TRUE(OpenClipboard(nullptr));
    CloseClipboard();
  }
  wintest::TWatchdog Watchdog;
  TEditorForm Form{300, 120};
  TWPCustomRtfEdit& Edit = Form.Edit();
  std::string Before;
};

// A table of cases run on the same form.
template <class TCase>
class ClipboardCaseTest : public ClipboardTest, public ::testing::WithParamInterface<TCase> {};

// ---- Copy ----

struct TCopyCase {
  const char* Name;
  TWPClipboardOptions Options;
  bool Rtf;
  bool Text;
};

const TCopyCase kCopyCases[] = {
    {"BothFormats", 0, true, true},
    {"DontCopyRTF", wpcoDontCopyRTF, false, true},
    {"DontCopyANSI", wpcoDontCopyANSI, true, false},
    {"NeitherEmptiesTheClipboard", wpcoDontCopyRTF | wpcoDontCopyANSI, false, false},
};

using ClipboardCopyTest = ClipboardCaseTest<TCopyCase>;

TEST_P(ClipboardCopyTest, CopyOffersEachFormatItWritesAndLeavesTheTextAlone) {
  const TCopyCase& c = GetParam();
  Start("x{B:[ab]}c", {{CF_TEXT, cliptest::Text("left over")}});
  Edit.ClipboardOptions = c.Options;

  Edit.CopyToClipboard();

  EXPECT_EQ(Clipboard().HasFormat(RtfFormat()), c.Rtf);
  EXPECT_EQ(Clipboard().HasFormat(CF_TEXT), c.Text);
  EXPECT_EQ(Clipboard().AsText(), c.Text ? "ab" : "");
  EXPECT_EQ(Clipboard().AsBytes(RtfFormat()).find("\\b") != std::string::npos, c.Rtf);
  EXPECT_EQ(Form.Dump(), Before);
  EXPECT_FALSE(Edit.Modified);
}

INSTANTIATE_TEST_SUITE_P(Options, ClipboardCopyTest, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClipboardTest, CopiedProtectedTextKeepsItsProtectionUnlessTheEditorDropsIt) {
  for (const bool drop : {false, true}) {
    Start("x{P:[ab]}c", {});
    Form.Doc().ProtectedProp = drop ? TProtectProp{ppDontCopyProtectedAttribute} : TProtectProp{0};
    Edit.CopyToClipboard();
    EXPECT_EQ(Clipboard().AsBytes(RtfFormat()).find("\\shad") != std::string::npos, !drop) << drop;

    Form.Doc().ProtectedProp = 0;
    Form.Load("12^");
    Edit.PasteFromClipboard();
    EXPECT_EQ(Form.Dump(), drop ? "12ab^" : "12{P:ab}^") << drop;
  }
}

TEST_F(ClipboardTest, ARefusedCopyLeavesTheClipboardAsItWas) {
  Start("[ab]c", {{CF_TEXT, cliptest::Text("kept")}});
  Edit.OnBeforeCopyEvent = [](TObject*, bool& doIt) { doIt = false; };
  Edit.CopyToClipboard();
  EXPECT_EQ(Clipboard().AsText(), "kept");
}

TEST_F(ClipboardTest, ACopyAcrossTableRowsTakesTheWholeRowsAndMarksNoCells) {
  Form.Load("<cell,next,w=128,l=0>ab/<cell,prev,w=127,l=128>c[d/x]^y");
  const std::string before = Form.Dump();
  Edit.CopyToClipboard();
  EXPECT_EQ(Form.Dump(), before);
  EXPECT_EQ(Form.Doc().MarkedCellCount, 0);
  EXPECT_EQ(Clipboard().AsText().substr(0, 2), "ab");
}

// ---- Paste ----

struct TPasteCase {
  const char* Name;
  TWPClipboardOptions Options;
  const char* Expected;
};

const TPasteCase kPasteCases[] = {
    {"RtfBeforeText", 0, "{B:rich}^c"},
    {"DontPasteRTFTakesTheText", wpcoDontPasteRTF, "plain^c"},
    {"NeitherLeavesTheSelection", wpcoDontPasteRTF | wpcoDontPasteANSI, nullptr},
};

using ClipboardPasteTest = ClipboardCaseTest<TPasteCase>;

TEST_P(ClipboardPasteTest, PasteReplacesTheSelectionWithTheFirstFormatItMayTake) {
  const TPasteCase& c = GetParam();
  Start("[ab]c", {{RtfFormat(), "{\\rtf1 {\\b rich}}"}, {CF_TEXT, cliptest::Text("plain")}});
  Edit.ClipboardOptions = c.Options;

  Edit.PasteFromClipboard();

  EXPECT_EQ(Form.Dump(), Expected(c.Expected));
  EXPECT_EQ(Edit.Modified, c.Expected != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Options, ClipboardPasteTest, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClipboardTest, CopyAndPasteCarryRichTextWithinAndBetweenControls) {
  Form.Load("x{B:[ab]}c");
  Edit.CopyToClipboard();
  Form.Load("x{B:ab}c^");
  Edit.PasteFromClipboard();
  EXPECT_EQ(Form.Dump(), "x{B:ab}c{B:ab}^");

  TEditorForm other(300, 120);
  other.Load("12^");
  other.Edit().PasteFromClipboard();
  EXPECT_EQ(other.Dump(), "12{B:ab}^");
  EXPECT_TRUE(other.Edit().Modified);
}

TEST_F(ClipboardTest, APasteTellsSaveForUndoFirst) {
  Form.Load("ab^c");
  PutOnClipboard({{CF_TEXT, cliptest::Text("x")}});
  std::string seen;
  Form.Doc().SaveForUNDO = [&](TObject* sender) {
    EXPECT_EQ(sender, &Edit);
    seen += Form.Dump();
  };
  Edit.PasteFromClipboard();
  EXPECT_EQ(seen, "ab^c");
  EXPECT_EQ(Form.Dump(), "abx^c");
}

TEST_F(ClipboardTest, TextOnlyOptionsCarryPlainTextBetweenControls) {
  Form.Load("x{B:[ab]}c");
  Edit.ClipboardOptions = wpcoDontCopyRTF;
  Edit.CopyToClipboard();
  TEditorForm other(300, 120);
  other.Load("12^");
  other.Edit().PasteFromClipboard();
  EXPECT_EQ(other.Dump(), "12ab^");
}

TEST_F(ClipboardTest, ABitmapAloneIsPastedAsAPictureObjectAtTheCursor) {
  Form.Load("a^b");
  cliptest::PutBitmapOnClipboard(8, 6);
  Edit.PasteFromClipboard();
  EXPECT_EQ(Form.Dump(), "a{O1}^b");
  EXPECT_TRUE(Edit.Modified);
}

TEST_F(ClipboardTest, ASelectedObjectTravelsAsItselfAndCutTakesItOut) {
  Form.Load("a^b");
  cliptest::PutBitmapOnClipboard(8, 6);
  Edit.PasteFromClipboard();
  ASSERT_EQ(Form.Dump(), "a{O1}^b");
  TTextObj* record = Form.Doc().FindObject(1);
  record->Object->ObjName = "copied";
  Edit.GetObjectEnv().SelectObject(record);
  Edit.CutToClipboard();
  EXPECT_EQ(Form.Dump(), "a^b");
  // The object itself for editors, its picture for other programs.
  EXPECT_TRUE(Clipboard().HasFormat(cliptest::ObjectFormat()));
  EXPECT_TRUE(Clipboard().HasFormat(CF_BITMAP));

  TEditorForm other(300, 120);
  other.Load("x^y");
  other.Edit().PasteFromClipboard();
  EXPECT_EQ(other.Dump(), "x{O1}^y");
  EXPECT_NE(other.Doc().FindObjectByName("copied"), nullptr);
  EXPECT_TRUE(other.Edit().Modified);
}

TEST_F(ClipboardTest, GraphicsAreLeftOutWhenTheOptionsSaySo) {
  Form.Load("a^b");
  cliptest::PutBitmapOnClipboard(8, 6);
  Edit.ClipboardOptions = wpcoDontPasteGraphics;
  Edit.PasteFromClipboard();
  EXPECT_EQ(Form.Dump(), "a^b");
  EXPECT_FALSE(Edit.Modified);
}

TEST_F(ClipboardTest, AReadOnlyControlPastesNothingAndLeavesTheClipboard) {
  Start("[ab]c", {{CF_TEXT, cliptest::Text("plain")}});
  const DWORD sequence = TClipboard::SequenceNumber();
  Edit.SetReadOnly(true);
  Edit.PasteFromClipboard();
  EXPECT_EQ(Form.Dump(), Before);
  EXPECT_EQ(TClipboard::SequenceNumber(), sequence);
  EXPECT_EQ(Clipboard().AsText(), "plain");
}

TEST_F(ClipboardTest, ARefusingBeforePasteEventKeepsTheSelection) {
  Start("[ab]c", {{CF_TEXT, cliptest::Text("plain")}});
  Edit.OnBeforePasteEvent = [](TObject*, bool& doIt, TParagraph*) { doIt = false; };
  Edit.PasteFromClipboard();
  EXPECT_EQ(Form.Dump(), Before);
  EXPECT_FALSE(Edit.Modified);
}

TEST_F(ClipboardTest, ParagraphEndsAloneChangeNothingInACellWithText) {
  for (const char* table : {"<cell,next,w=100,l=0>^ab/<cell,prev,w=155,l=100>c",
                            "<cell,next,w=100,l=0>a^b/<cell,prev,w=155,l=100>c"}) {
    Start(table, {{RtfFormat(), "{\\rtf1 \\li720\\par}"}});
    Edit.Modified = false;
    Edit.PasteFromClipboard();
    EXPECT_EQ(Form.Dump(), Before) << table;
    EXPECT_FALSE(Edit.Modified) << table;
  }
}

// Clipboard data from other programs: whatever it holds, nothing crashes, the clipboard is closed
// again, and the selection goes only for text that was read.
struct TBadDataCase {
  const char* Name;
  bool Rtf;  // else CF_TEXT
  std::string Bytes;
  const char* Expected;  // null: the text and its selection stay
};

const TBadDataCase kBadData[] = {
    {"TruncatedRtfKeepsWhatWasRead", true, "{\\rtf1 {\\b abc", "{B:abc}^c"},
    {"RtfWithoutTextLeavesTheSelection", true, "{\\rtf1{{{{{{", nullptr},
    {"EmptyRtfLeavesTheSelection", true, std::string(4, '\0'), nullptr},
    {"RtfWithoutZeroByteReadWithinItsBlock", true, "{\\rtf1 xyz}", "xyz^c"},
    {"PlainText", false, cliptest::Text("xyz"), "xyz^c"},
};

using ClipboardBadDataTest = ClipboardCaseTest<TBadDataCase>;

TEST_P(ClipboardBadDataTest, BadDataNeitherCrashesNorLosesTheSelection) {
  const TBadDataCase& c = GetParam();
  Start("[ab]c", {{c.Rtf ? RtfFormat() : static_cast<UINT>(CF_TEXT), c.Bytes}});
  Edit.PasteFromClipboard();
  EXPECT_EQ(Form.Dump(), Expected(c.Expected));
  EXPECT_EQ(Edit.Modified, c.Expected != nullptr);
  ExpectClipboardClosed();
}

INSTANTIATE_TEST_SUITE_P(Data, ClipboardBadDataTest, ::testing::ValuesIn(kBadData),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClipboardTest, AMissingReaderClassRaisesWithTheClipboardClosedAndPaintingBack) {
  Start("[ab]c", {{CF_TEXT, cliptest::Text("plain")}});
  const TScopedValue<std::string> reader(DefaultReaderWriter().TextReaderName, std::string("TNoSuchReader"));
  try {
    Edit.PasteFromClipboard();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("TNoSuchReader"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Form.Dump(), Before);
  EXPECT_FALSE(Form.Doc().PaintLock);
  ExpectClipboardClosed();
}

TEST_F(ClipboardTest, ABogusObjectStreamIsDiscarded) {
  Form.Load("[ab]c");
  const std::string before = Form.Dump();
  for (const std::string& bytes : {std::string("TWPOImage"), std::string("\xff\xff\xff\x7f garbage"),
                                   std::string("TWPRTFReader\0\0\0\0", 16)}) {
    PutOnClipboard({{cliptest::ObjectFormat(), bytes}});
    Edit.PasteFromClipboard();
    EXPECT_EQ(Form.Dump(), before) << bytes;
    EXPECT_FALSE(Edit.Modified);
  }
}

// ---- Cut ----

struct TCutCase {
  const char* Name;
  const char* Start;
  TWPClipboardOptions Options;
  TWPEditOptions EditOptions;
  bool Refuse;
  const char* Expected;  // null: the text and its selection stay
  const char* Clipboard;
};

const TCutCase kCutCases[] = {
    {"CutMovesTheSelection", "[ab]c", 0, 0, false, "^c", "ab"},
    {"NothingOnTheClipboardDeletesNothing", "[ab]c", wpcoDontCopyRTF | wpcoDontCopyANSI, 0, false, nullptr,
     ""},
    {"ARefusedCopyDeletesNothing", "[ab]c", 0, 0, true, nullptr, "old"},
    {"OutsideATableOnlyCopies", "<cell>[ab]/c^d", 0, wpNoEditOutsideTable, false, nullptr, "ab"},
};

using ClipboardCutTest = ClipboardCaseTest<TCutCase>;

TEST_P(ClipboardCutTest, CutDeletesOnlyWhatReachedTheClipboard) {
  const TCutCase& c = GetParam();
  Start(c.Start, {{CF_TEXT, cliptest::Text("old")}});
  Edit.ClipboardOptions = c.Options;
  Edit.SetEditOptions(Edit.EditOptions() | c.EditOptions);
  if (c.Refuse) Edit.OnBeforeCopyEvent = [](TObject*, bool& doIt) { doIt = false; };

  Edit.CutToClipboard();

  EXPECT_EQ(Form.Dump(), Expected(c.Expected));
  EXPECT_EQ(Clipboard().AsText(), c.Clipboard);
  EXPECT_EQ(Edit.Modified, c.Expected != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardCutTest, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Messages and keys ----

struct TRouteCase {
  const char* Name;
  void (*Send)(HWND window);
  const char* Expected;  // null: the text and its selection stay
  const char* Clipboard;
};

const TRouteCase kRoutes[] = {
    {"WmCopy", [](HWND w) { SendMessageA(w, WM_COPY, 0, 0); }, nullptr, "ab"},
    {"WmCut", [](HWND w) { SendMessageA(w, WM_CUT, 0, 0); }, "^c", "ab"},
    {"WmPaste", [](HWND w) { SendMessageA(w, WM_PASTE, 0, 0); }, "old^c", "old"},
    {"CtrlC", [](HWND) { cliptest::PressWithCtrl('C'); }, nullptr, "ab"},
    {"CtrlX", [](HWND) { cliptest::PressWithCtrl('X'); }, "^c", "ab"},
    {"CtrlV", [](HWND) { cliptest::PressWithCtrl('V'); }, "old^c", "old"},
    {"CtrlInsert", [](HWND) { cliptest::PressWithCtrl(VK_INSERT); }, nullptr, "ab"},
    {"ShiftInsert",
     [](HWND) {
       wintest::PressKey({VK_INSERT, true});
     },
     "old^c", "old"},
    {"ShiftDelete",
     [](HWND) {
       wintest::PressKey({VK_DELETE, true});
     },
     "^c", "ab"},
};

using ClipboardRouteTest = ClipboardCaseTest<TRouteCase>;

TEST_P(ClipboardRouteTest, MessagesAndKeysReachTheClipboardOperations) {
  const TRouteCase& c = GetParam();
  Start("[ab]c", {{CF_TEXT, cliptest::Text("old")}});
  Edit.SetFocus();
  c.Send(Edit.Handle());
  wintest::Pump();
  EXPECT_EQ(Form.Dump(), Expected(c.Expected));
  EXPECT_EQ(Clipboard().AsText(), c.Clipboard);
}

INSTANTIATE_TEST_SUITE_P(Routes, ClipboardRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Edit state ----

TEST_F(ClipboardTest, TheEditStateTellsSelectionAndPastableContent) {
  Form.Load("[ab]c");
  bool selection = false;
  bool filled = false;
  Edit.EditStateEvent = [&](TObject*, bool s, bool f) {
    selection = s;
    filled = f;
  };
  PutOnClipboard({});
  Edit.UpdateEditState();
  EXPECT_TRUE(selection);
  EXPECT_FALSE(filled);

  Form.Load("ab^c");
  PutOnClipboard({{CF_TEXT, cliptest::Text("x")}});
  Edit.UpdateEditState();
  EXPECT_FALSE(selection);
  EXPECT_TRUE(filled);
}

}  // namespace
