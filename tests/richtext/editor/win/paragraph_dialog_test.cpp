// The paragraph format dialog on a real document: fields typed into, OK and Update, and its form in
// every interface language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_paragraph_prop.h"
#include "richtext/editor/win/wp_paragraph_prop_dlg.h"
#include "richtext/editor/win/wp_rich_text.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "tests/richtext/editor/win/attr_dialog_fixture.h"
#include "tests/richtext/editor/win/preview_layout_probe.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/win/window_shot.h"

namespace {

class ParagraphDialogTest : public AttrDialogTest {
 protected:
  ParagraphDialogTest() { Dialog.SetEditBox(Edit); }

  bool Execute() { return Dialog.Execute(); }
  TWPParagraphProp& Shown() { return *Dialog.Form(); }

  TWPParagraphPropDlg Dialog{nullptr};
};

TEST_F(ParagraphDialogTest, ATypedLeftIndentReachesEverySelectedParagraphAndNothingElseChanges) {
  Load("<li=720,ls=-300>[one/<li=1440,sb=60,align=2>two]");
  DialogEditUnit = euInch;
  bool closed = false;
  WhileOpen(
      [&] {
        EXPECT_EQ(Shown().LeftIndent->Text(), "0.50 in");
        EXPECT_EQ(Shown().SpacingType->ItemIndex(), lsExactly);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-English").empty());
        TypeInto(*Shown().LeftIndent, "1.25");
        // The preview shows the caret's paragraph with what was typed, before anything is applied.
        const TWPRTFTextInput& preview = Shown().WPRichText1->Document();
        EXPECT_EQ(DumpDocument(preview).substr(0, 21), "<li=1800,ls=-300>^one");
        EXPECT_EQ(Edit->Document().ParagraphByIndex(0)->LeftIndent, 720);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-typed").empty());
        wintest::PressKey({VK_RETURN});
      },
      [&] { closed = Execute(); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Dump(), "<li=1800,ls=-300>[^one/<li=1800,sb=60,align=2>two]");
  EXPECT_EQ(Changes, 1);
}

TEST_F(ParagraphDialogTest, AnUntouchedDialogChangesNothingAndCancelKeepsWhatUpdateApplied) {
  Load("<fi=-720,li=1440,ls=360,flags=8>Hanging^");
  WhileOpen([&] { wintest::PressKey({VK_RETURN}); }, [&] { Execute(); });
  EXPECT_EQ(Dump(), "<fi=-720,li=1440,ls=360,flags=8>Hanging^");
  EXPECT_EQ(Changes, 0);

  WhileOpen(
      [&] {
        EXPECT_EQ(Shown().FirstIndent->Value(), -720);
        EXPECT_EQ(Shown().SpacingBetween->Text(), "1.5");
        Shown().cbxAlignment->SetItemIndex(paralBlock);
        Shown().ButUpdate->Click();
        Shown().ButCancel->Click();
      },
      [&] { EXPECT_FALSE(Execute()); });
  EXPECT_EQ(Dump(), "<fi=-720,li=1440,ls=360,align=3,flags=8>Hanging^");
  EXPECT_EQ(Changes, 1);
}

// The leftmost column of the preview's window that shows dark (text) pixels; -1 when it shows none.
int FirstDarkColumn(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = wintest::PixelDC(window);
  int first = -1;
  for (int y = 0; y < client.bottom && first < 0; y += 2)
    for (int x = 0; x < client.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100 && (first < 0 || x < first)) first = x;
    }
  ReleaseDC(window, dc);
  return first;
}

TEST_F(ParagraphDialogTest, ThePreviewShowsTheTextAsTheDialogWouldLeaveIt) {
  Load("[Indented text/more]");
  DialogEditUnit = euInch;
  WhileOpen(
      [&] {
        wintest::Pump();
        const int before = FirstDarkColumn(Shown().WPRichText1->Handle());
        EXPECT_GE(before, 0) << "the preview shows the text";
        TypeInto(*Shown().LeftIndent, "1");
        wintest::Pump();
        // An inch at the preview's 75 per cent is 72 pixels at 96 pixels per inch.
        EXPECT_NEAR(FirstDarkColumn(Shown().WPRichText1->Handle()) - before, 72, 4);
        const TWPRTFTextInput& preview = Shown().WPRichText1->Document();
        EXPECT_EQ(preview.ParagraphByIndex(1)->LeftIndent, 1440) << "both selected paragraphs";
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-preview-indented").empty());
        Shown().ButCancel->Click();
      },
      [&] { Execute(); });
}

// The text of a preview paragraph, all its lines.
std::string TextOf(const TParagraph* par) {
  std::string text;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
    text.append(line->Text.get(), line->Length);
  return text;
}

int LineCount(const TParagraph* par) {
  int lines = 0;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) ++lines;
  return lines;
}

TEST_F(ParagraphDialogTest, ThePreviewShowsWholeParagraphsAndTheSampleFromTheMomentItOpens) {
  const std::string words =
      "Scattered letters would show that the preview lays this paragraph out in a column of nothing; "
      "its lines must stay whole and all of them must show.";
  LoadRtf("{\\rtf1\\ansi\\pard\\fi-360\\li720\\ri-360\\sb-120\\sa-60\\sl-300\\slmult0 " + words +
          "\\par\\pard Second}");
  DialogEditUnit = euInch;
  WhileOpen(
      [&] {
        wintest::Pump();
        const TWPRTFTextInput& preview = Shown().WPRichText1->Document();
        EXPECT_GE(FirstDarkColumn(Shown().WPRichText1->Handle()), 0) << "the preview shows the text at once";
        ASSERT_GE(preview.CountParagraphs(), 4);
        EXPECT_EQ(TextOf(preview.ParagraphByIndex(0)), words);
        EXPECT_EQ(TextOf(preview.ParagraphByIndex(1)), "Second");
        EXPECT_EQ(TextOf(preview.ParagraphByIndex(2)).substr(0, 14), "This paragraph")
            << "the sample follows";
        // Whole words a line: a column of letters would take a line for every few of them.
        const int lines = LineCount(preview.ParagraphByIndex(0));
        EXPECT_LE(lines, 4);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-preview-negative").empty());
        TypeInto(*Shown().SpacingBefore, "0.1");
        wintest::Pump();
        EXPECT_EQ(TextOf(preview.ParagraphByIndex(0)), words) << "the whole paragraph after a change";
        EXPECT_EQ(LineCount(preview.ParagraphByIndex(0)), lines);
        EXPECT_EQ(preview.FirstPar->SpaceBefore, 144);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-preview-spaced").empty());
        Shown().ButCancel->Click();
      },
      [&] { Execute(); });
}

TEST_F(ParagraphDialogTest, ThePreviewIsLaidOutAtItsZoomFromTheMomentItOpens) {
  Load(
      "The preview shows this paragraph at three quarters of its size, its letters as close together "
      "when the dialog opens as after any change.^/A paragraph the dialog leaves as it is");
  DialogEditUnit = euInch;
  WhileOpen(
      [&] {
        wintest::Pump();
        const HWND window = Shown().WPRichText1->Handle();
        const TWPRTFTextInput& preview = Shown().WPRichText1->Document();
        const std::string atOpen = LineWidthsOf(preview);
        const std::vector<bool> inkedAtOpen = FirstInkedLine(window);
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-preview-open").empty());
        // Space before moves the lines down and leaves every line's letters where they were.
        TypeInto(*Shown().SpacingBefore, "0.1");
        wintest::Pump();
        EXPECT_EQ(preview.FirstPar->SpaceBefore, 144);
        EXPECT_EQ(LineWidthsOf(preview), atOpen);
        EXPECT_EQ(FirstInkedLine(window), inkedAtOpen) << "the first line is drawn as it was at open";
        EXPECT_FALSE(SaveWindowShot(Shown().Handle(), "paragraph-dialog-preview-changed").empty());
        Shown().ButCancel->Click();
      },
      [&] { Execute(); });
}

TEST_F(ParagraphDialogTest, NegativeSpacingFromAFileStaysUnlessItsFieldIsChanged) {
  struct TNegativeCase {
    const char* What;
    std::function<void(TWPParagraphProp&)> Edit;
    const char* Expected;
  };
  for (const TNegativeCase& c : {
           TNegativeCase{"untouched", [](TWPParagraphProp&) {}, "<fi=-360,li=720,sb=-100,sa=-60>^Negative"},
           TNegativeCase{"left indent typed", [](TWPParagraphProp& form) { TypeInto(*form.LeftIndent, "1"); },
                         "<fi=-360,li=1440,sb=-100,sa=-60>^Negative"},
           TNegativeCase{"space after typed",
                         [](TWPParagraphProp& form) { TypeInto(*form.SpacingAfter, "0.1"); },
                         "<fi=-360,li=720,sb=-100,sa=144>^Negative"},
       }) {
    LoadRtf("{\\rtf1\\ansi\\pard\\fi-360\\li720\\sb-100\\sa-60 Negative\\par}");
    constexpr std::string_view kRead = "<fi=-360,li=720,sb=-100,sa=-60>^Negative";
    ASSERT_EQ(Dump().substr(0, kRead.size()), kRead) << "as the file gives it";
    DialogEditUnit = euInch;
    WhileOpen(
        [&] {
          EXPECT_EQ(Shown().FirstIndent->Value(), -360) << c.What;
          EXPECT_EQ(Shown().SpacingBefore->Value(), 0) << c.What;
          c.Edit(Shown());
          Shown().ButOK->Click();
        },
        [&] { EXPECT_TRUE(Execute()) << c.What; });
    EXPECT_EQ(Dump().substr(0, std::string_view(c.Expected).size()), c.Expected) << c.What;
  }
}

TEST_F(ParagraphDialogTest, TextThatIsNoValueIsRefusedAndTheDialogStaysOpen) {
  Load("<li=720>Text^");
  DialogEditUnit = euCm;
  int okClicks = 0;
  WhileOpen(
      [&] {
        TypeInto(*Shown().RightIndent, "1.2.3");
        wintest::PressKey({VK_RETURN});
        okClicks += Shown().Visible() ? 1 : 0;
        EXPECT_EQ(Shown().RightIndent->Value(), 0) << "the last valid value is back";
        TypeInto(*Shown().SpacingBefore, "0.5");
        Shown().ButOK->Click();
      },
      [&] { Execute(); });
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(Dump(), "<li=720,sb=283>Text^");
}

TEST_F(ParagraphDialogTest, AReadOnlyTextOpensNoDialog) {
  Load("Text^");
  Edit->SetReadOnly(true);
  EXPECT_FALSE(Execute());
  EXPECT_EQ(Dialog.Form(), nullptr);
}

TEST_F(ParagraphDialogTest, TheFormLooksRightInEveryLanguageAlsoInATableCell) {
  Load("<li=720>Text^");
  ExpectGoodLayoutInEveryLanguage(
      "Paragraph dialog", [&] { Execute(); }, [&] { return Dialog.Form(); });
  Dialog.AutoUpdate = true;
  Load("<cell,next,w=128,l=0>C^ell/<cell,prev,w=127,l=128>cd");
  ASSERT_EQ(Dump(), "<cell,next,w=128,l=0>C^ell/<cell,prev,w=127,l=128>cd");
  WhileOpen(
      [&] {
        EXPECT_FALSE(Shown().SpacingAfter->Visible());
        EXPECT_FALSE(Shown().ButUpdate->Visible());
        wintest::ExpectGoodLayout(Shown(), {"Paragraph dialog", "English", {}, true}, "table-cell");
        Shown().ButCancel->Click();
      },
      [&] { Execute(); });
}

}  // namespace
