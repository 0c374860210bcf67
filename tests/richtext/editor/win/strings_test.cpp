#include <gtest/gtest.h>

#include <string>

#include "base/memory_stream.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"

namespace {

// An editor on a form that counts the OnChange calls it gets; each test starts unmodified.
class StringsTest : public ::testing::Test {
 protected:
  StringsTest() {
    Edit().OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &Edit());
      ++Changes;
    };
  }
  TWPCustomRtfEdit& Edit() { return Form.Edit(); }
  TWPRTFTextInput& Doc() { return Form.Doc(); }
  // The text without cursor and selection marks.
  std::string Text() { return DumpChain(Doc().FirstPar); }
  // The editor as a load must leave it: neither modified nor announced as changed.
  void ExpectUnannounced() {
    EXPECT_FALSE(Edit().Modified);
    EXPECT_EQ(Changes, 0);
  }

  wintest::TWatchdog Watchdog;
  TEditorForm Form{300, 120};
  int Changes = 0;
};

// A text written in a format and read back by content into an emptied editor.
struct TRoundTrip {
  const char* Name;
  const char* Format;
  const char* Start;
  const char* Written;  // the beginning of the string
  const char* ReadBack;
};

const TRoundTrip kRoundTrips[] = {
    {"Rtf", "RTF", "{B:bold} plain/second^", "{\\rtf1", "{B:bold} plain/second"},
    {"Text", "ANSI", "{B:bold} plain/second^", "bold plain\r\nsecond", "bold plain/second"},
};

class StringRoundTripTest : public StringsTest, public ::testing::WithParamInterface<TRoundTrip> {};

TEST_P(StringRoundTripTest, TheWholeTextGoesOutAsAStringAndComesBackInItsPlace) {
  const TRoundTrip& c = GetParam();
  Form.Load(c.Start);
  Doc().TextSaveFormat = c.Format;
  const std::string written = Edit().GetAsString();
  EXPECT_EQ(written.substr(0, std::string(c.Written).size()), c.Written) << written;

  Form.Load("other text^");
  Edit().SetAsString(written);
  EXPECT_EQ(Text(), c.ReadBack);
  EXPECT_EQ(Edit().FormatLockCount(), 0);
  ExpectUnannounced();
}

INSTANTIATE_TEST_SUITE_P(Formats, StringRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StringsTest, TheSelectionVariantsReadAndReplaceOnlyTheSelection) {
  Form.Load("a[bc]d/e");
  Doc().TextSaveFormat = "ANSI";
  EXPECT_EQ(Edit().GetSelectionAsString(), "bc");
  Edit().SetSelectionAsString("XY");
  EXPECT_EQ(Text(), "aXYd/e");
  // Selection mode ends with the call: the next string is the whole text.
  EXPECT_EQ(Edit().GetAsString(), "aXYd\r\ne");

  Form.Load("ab^c");
  EXPECT_EQ(Edit().GetSelectionAsString(), "");
  ExpectUnannounced();
}

TEST_F(StringsTest, EmptyDocumentsAndEmptyStrings) {
  // An empty document gives an empty string, not the frame an RTF writer puts round nothing.
  Doc().TextSaveFormat = "RTF";
  EXPECT_EQ(Edit().GetAsString(), "");

  Form.Load("ab^c/def");
  Edit().SetAsString("");
  EXPECT_EQ(Text(), "");

  for (const char* empty : {"", static_cast<const char*>(nullptr)}) {
    Form.Load("ab^c/def");
    Edit().LoadFromPChar(empty);
    EXPECT_EQ(Text(), "");
  }
  ExpectUnannounced();
}

TEST_F(StringsTest, LoadFromPCharReadsByContentAndAnnouncesTheNewText) {
  Form.Load("old^");
  Doc().TextLoadFormat = "ANSI";
  Edit().LoadFromPChar("{\\rtf1\\ansi {\\b rich}\\par next}");
  EXPECT_EQ(Text(), "{B:rich}/next");
  wintest::Pump();
  EXPECT_GT(DarkPixels(Edit().Handle(), 0, 0, 300, 120), 40);
  EXPECT_EQ(Doc().TextLoadFormat, "ANSI");
  EXPECT_EQ(Changes, 1);
  EXPECT_FALSE(Edit().Modified);

  // WM_SETTEXT loads the same way once the window exists.
  SendMessageA(Edit().Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("set by message"));
  EXPECT_EQ(Text(), "set by message");
  EXPECT_EQ(Changes, 2);
  EXPECT_FALSE(Edit().Modified);
}

TEST_F(StringsTest, AStreamIsReadAtTheCursorByTheReaderItsNameCallsFor) {
  Form.Load("ab^c");
  TMemoryStream stream("{\\rtf1 XY}");
  EXPECT_TRUE(Edit().LoadFromStream(stream, "note.txt"));
  // Read as plain text, braces and backslash are characters of the text.
  EXPECT_EQ(Text(), "ab\\{\\\\rtf1 XY\\}c");
  EXPECT_EQ(Edit().GetLastIOResult(), 0);
  ExpectUnannounced();
  Edit().SetLastIOResult(4);
  EXPECT_EQ(Edit().GetLastIOResult(), 4);
}

TEST_F(StringsTest, PositionsAreWorkedOutAfreshAfterALoad) {
  Form.Load(TEditorForm::Paragraphs(200) + "^");
  TTextAccess& text = Edit().TextAccess();
  text.SetCaretPosition(3000);
  ASSERT_EQ(text.GetCaretPosition(), 3000);
  Edit().SetAsString("short\r\ntext");
  text.SetCaretPosition(7);
  EXPECT_EQ(text.GetCaretPosition(), 7);
  EXPECT_EQ(Form.Dump(), "short/t^ext");
}

TEST_F(StringsTest, TextFlowsOutOfABoxAndTheCursorEntersFromOne) {
  Form.Load("one/two^");
  Doc().TextSaveFormat = "ANSI";
  TMemoryStream flowed;
  Edit().FlowTextOut(true, flowed);
  EXPECT_STREQ(std::string(flowed.View()).c_str(), "one\r\ntwo");
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(Doc().PaintLock);
  ExpectUnannounced();

  // A backspace entering an empty box types nothing; another character is typed where the cursor
  // enters.
  Edit().EnterFromBox(true, 0, TWPRTFTextInput::kBackspace);
  EXPECT_EQ(Form.Dump(), "^");
  Form.Load("abc");
  Edit().EnterFromBox(false, 2, 'x');
  EXPECT_EQ(Form.Dump(), "abx^c");
  Edit().EnterFromBox(true, 0, 'y');
  EXPECT_EQ(Form.Dump(), "abxcy^");
  EXPECT_TRUE(Edit().Modified);
}

}  // namespace
