// The rich-text component on a shown form: it becomes the current editor when focused, drives the
// shared find and replace dialogs and the system's file dialogs, and leaves nothing pointing at it
// when it goes away.
#include "richtext/editor/win/wp_rich_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "richtext/editor/text_finder.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_custom_attr_dlg.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "richtext/formats/format_classes.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/dialog_driver.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/find_dialog.h"
#include "win/font_dialog.h"
#include "win/form.h"
#include "win/key_state.h"
#include "win/message_box.h"
#include "win/scroll_bar.h"

namespace {

using wintest::PressButton;
using wintest::SetControlText;
using wintest::TDialogDriver;

// Two components side by side on a shown form, as a program with two documents has them.
class RichTextTest : public ::testing::Test {
 protected:
  RichTextTest() {
    RegisterFormatClasses();
    Form.SetBounds(40, 40, 660, 320);
    for (int i = 0; i < 2; ++i) {
      auto* edit = new TWPRichText(&Form);
      edit->SetParent(&Form);
      edit->SetBounds(10 + i * 320, 10, 300, 260);
      edit->Document().DefaultFont().SetName(TEditorForm::kFont);
      Edits[i] = edit;
    }
    Form.Show();
    wintest::Pump();
  }
  ~RichTextTest() override {
    if (TFindDialog* find = TWPSharedFindDialogs::Instance().FindDialogIfMade()) find->CloseDialog();
    if (TReplaceDialog* replace = TWPSharedFindDialogs::Instance().ReplaceDialogIfMade())
      replace->CloseDialog();
  }

  void Load(TWPRichText& edit, std::string_view notation) {
    edit.Document().Clear();
    BuildDocument(edit.Document(), notation);
    edit.Document().FormatAll();
    edit.Reformat();
    wintest::Pump();
  }
  static std::string Text(TWPRichText& edit) {
    edit.SelectAll();
    std::string text = edit.GetSelText();
    edit.HideSelection();
    return text;
  }
  // Answers every message box and keeps its text.
  TMessageBoxOverride Boxes{[this](HWND, const std::string& text, const std::string&, unsigned) {
    Messages.push_back(text);
    return BoxAnswer;
  }};

  wintest::TWatchdog Watchdog;
  TForm Form{nullptr};
  TWPRichText* Edits[2] = {};
  std::vector<std::string> Messages;
  int BoxAnswer = IDOK;
};

TEST_F(RichTextTest, TheFocusedComponentIsCurrentAndTakesTheSharedDialogsOver) {
  Edits[0]->SetFocus();
  wintest::Pump();
  EXPECT_EQ(TWPCustomRichText::CurrentEditor(), Edits[0]);
  Edits[0]->ShowFindDialog();
  EXPECT_EQ(TWPSharedFindDialogs::Instance().Target(), Edits[0]);

  Edits[1]->SetFocus();
  wintest::Pump();
  EXPECT_EQ(TWPCustomRichText::CurrentEditor(), Edits[1]);
  EXPECT_EQ(TWPSharedFindDialogs::Instance().Target(), Edits[1]);

  // The dialog is still open when its component goes: nothing is left pointing at it, and a press
  // of the dialog's button reaches nobody.
  delete Edits[1];
  Edits[1] = nullptr;
  EXPECT_EQ(TWPCustomRichText::CurrentEditor(), nullptr);
  EXPECT_EQ(TWPSharedFindDialogs::Instance().Target(), nullptr);
  HWND box = TWPSharedFindDialogs::Instance().FindDialog().Handle();
  ASSERT_NE(box, nullptr);
  SetControlText(box, edt1, "text");
  PressButton(box, IDOK);
  wintest::Pump();
  EXPECT_TRUE(Messages.empty());
}

TEST_F(RichTextTest, FindAndReplaceRunThroughTheRealDialogs) {
  TWPRichText& edit = *Edits[0];
  Load(edit, "the cat and the dog/one more cat");
  edit.SetFocus();
  wintest::Pump();
  edit.ShowFindDialog();
  HWND find = TWPSharedFindDialogs::Instance().FindDialog().Handle();
  ASSERT_NE(find, nullptr);
  SetControlText(find, edt1, "cat");
  PressButton(find, IDOK);
  wintest::Pump();
  EXPECT_EQ(edit.GetSelStart(), 4);
  EXPECT_EQ(edit.GetSelText(), "cat");
  PressButton(find, IDOK);
  wintest::Pump();
  EXPECT_EQ(edit.GetSelStart(), 29);
  PressButton(find, IDOK);
  wintest::Pump();
  EXPECT_EQ(Messages, std::vector<std::string>{"Text not found"});
  SaveWindowShot(Form.Handle(), "rich_text_found");

  // Replace asks for the replace dialog; the find dialog closes.
  edit.HideSelection();
  edit.SetCaretPosition(0);
  edit.ShowReplaceDialog();
  wintest::Pump();
  EXPECT_FALSE(IsWindow(find));
  HWND replace = TWPSharedFindDialogs::Instance().ReplaceDialog().Handle();
  ASSERT_NE(replace, nullptr);
  SetControlText(replace, edt1, "cat");
  SetControlText(replace, edt2, "bird");
  PressButton(replace, psh1);  // replace: nothing selected yet, so it finds
  wintest::Pump();
  EXPECT_EQ(edit.GetSelText(), "cat");
  EXPECT_FALSE(edit.Modified);
  PressButton(replace, psh1);  // replaces the match and finds the next
  wintest::Pump();
  EXPECT_EQ(edit.GetSelStart(), 30);
  EXPECT_TRUE(edit.Modified);
  Messages.clear();
  edit.HideSelection();
  edit.SetCaretPosition(0);
  SetControlText(replace, edt2, "fox");
  PressButton(replace, psh2);  // replace all from the caret on, without a message
  wintest::Pump();
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Text(edit), "the bird and the dog\rone more fox");
  SaveWindowShot(Form.Handle(), "rich_text_replaced");
  edit.Undo();
  EXPECT_EQ(Text(edit), "the bird and the dog\rone more cat");
}

TEST_F(RichTextTest, ReplaceAllMeasuresTheTextItWrote) {
  TWPRichText& edit = *Edits[0];
  Load(edit, "mini WWW");
  edit.SetFocus();
  edit.ShowReplaceDialog();
  HWND replace = TWPSharedFindDialogs::Instance().ReplaceDialog().Handle();
  SetControlText(replace, edt1, "WWW");
  SetControlText(replace, edt2, "iii");
  PressButton(replace, psh2);
  wintest::Pump();
  ASSERT_EQ(Text(edit), "mini iii");
  // Each "i" written over a "W" is as narrow as the "i" that was there before.
  const TLine* line = edit.Document().FirstPar->FirstLine;
  for (int i = 5; i < 8; ++i) EXPECT_EQ(line->Attrs[i].Width, line->Attrs[1].Width) << i;
}

// The Escape key held while Replace All runs stops it after the next batch of replacements, whether
// the replace dialog or a caller of the editor's finder started it; one undo takes back what was
// replaced.
TEST_F(RichTextTest, EscapeStopsReplaceAllFromTheDialogAndFromTheFinder) {
  std::string many;
  for (int i = 0; i < 100; ++i) many += "cat ";
  for (const bool fromDialog : {true, false}) {
    SCOPED_TRACE(fromDialog ? "replace dialog" : "finder");
    TWPRichText& edit = *Edits[0];
    Load(edit, many);
    edit.SetFocus();
    edit.SetCaretPosition(0);
    wintest::Pump();
    Messages.clear();
    bool escapeDown = false;
    const TKeyStateOverride keys([&escapeDown](int key) { return key == VK_ESCAPE && escapeDown; });
    const auto escape = [&escapeDown](bool down) { escapeDown = down; };
    int count = 0;
    if (fromDialog) {
      edit.ShowReplaceDialog();
      HWND replace = TWPSharedFindDialogs::Instance().ReplaceDialog().Handle();
      SetControlText(replace, edt1, "cat");
      SetControlText(replace, edt2, "dog");
      escape(true);
      PressButton(replace, psh2);
      wintest::Pump();
      escape(false);
      wintest::Pump();
      EXPECT_TRUE(Messages.empty());
    } else {
      TWPTextFinder& finder = edit.Finder();
      finder.Bind(&edit.Document());
      finder.SetStartPosition(0);
      escape(true);
      count = finder.ReplaceAll("cat", "dog");
      escape(false);
      wintest::Pump();
      EXPECT_EQ(count, TWPTextFinder::kEscapeCheckInterval);
    }
    const std::string text = Text(edit);
    EXPECT_EQ(text.find("cat"), 30u * 4);
    EXPECT_EQ(text.rfind("dog"), 29u * 4);
    edit.Undo();
    EXPECT_EQ(Text(edit), many);
    if (TReplaceDialog* replace = TWPSharedFindDialogs::Instance().ReplaceDialogIfMade())
      replace->CloseDialog();
    wintest::Pump();
  }
}

TEST_F(RichTextTest, TheFontDialogStartsEmptyForMixedFacesAndAppliesTheChoice) {
  TWPRichText& edit = *Edits[0];
  Load(edit, "abcd");
  TLine* line = edit.Document().FirstPar->FirstLine;
  line->Attrs[0].Font = static_cast<std::uint8_t>(edit.Document().Header.AddFontName("Arial"));
  edit.SetSelection(0, 4);
  unsigned options = 0;
  int shown = 0;
  TCommonDialogOverride runner([&](TCommonDialog& dialog) {
    auto& font = dynamic_cast<TFontDialog&>(dialog);
    options = font.Options;
    ++shown;
    font.Font.SetName("Courier New");
    return true;
  });
  EXPECT_TRUE(edit.ExecuteFontDialog());
  EXPECT_TRUE(options & fdNoFaceSel);
  EXPECT_FALSE(options & fdNoSizeSel);
  EXPECT_EQ(edit.Document().Header.Font(line->Attrs[3].Font).Name, "Courier New");
  EXPECT_TRUE(edit.Modified);

  edit.SetReadOnly(true);
  EXPECT_FALSE(edit.ExecuteFontDialog());
  EXPECT_EQ(shown, 1);
}

TEST_F(RichTextTest, PageLayoutKeepsTheValuesNotGivenAndNewTextForgetsTheName) {
  TWPRichText& edit = *Edits[0];
  Load(edit, "some text");
  TTextHeader& header = edit.Document().Header;
  const int height = header.GetPageHeight();
  const int top = header.GetTopMargin();
  constexpr int keep = TWPCustomRichText::kKeepValue;
  edit.SetPageLayout(12240, keep, 720, 720, keep, keep);
  EXPECT_EQ(header.GetPageWidth(), 12240);
  EXPECT_EQ(header.GetPageHeight(), height);
  EXPECT_EQ(header.GetLeftMargin(), 720);
  EXPECT_EQ(header.GetTopMargin(), top);
  EXPECT_TRUE(edit.Modified);
  edit.SetReadOnly(true);
  edit.SetPageLayout(keep, keep, 1440, keep, keep, keep);
  EXPECT_EQ(header.GetLeftMargin(), 720);
  edit.SetReadOnly(false);

  int nameChanges = 0;
  edit.OnChangeLastFilename = [&](TObject*) { ++nameChanges; };
  edit.SetLastFilename("C:\\letter.rtf");
  edit.NewText();
  EXPECT_EQ(Text(edit), "");
  EXPECT_EQ(edit.GetLastFilename(), "");
  EXPECT_EQ(nameChanges, 2);

  // A print dialog the user cancels prints nothing.
  TCommonDialogOverride cancel([](TCommonDialog&) { return false; });
  EXPECT_FALSE(edit.PrintDialog());
  EXPECT_FALSE(edit.PrinterSetup());
}

// A tool bar that records what its editor tells it.
class TRecordingToolBar : public TWPCustomToolCtrl {
 public:
  using TWPCustomToolCtrl::TWPCustomToolCtrl;
  TWPCustomRtfEditClass* Bound = nullptr;
  const TWPColorTable* Colors = nullptr;
  std::vector<std::string> Down;

  void DoRTFEditChanged(TWPCustomRtfEditClass* NewEditor) override {
    Bound = NewEditor;
    TWPCustomToolCtrl::DoRTFEditChanged(NewEditor);
  }
  void SetColorTable(const TWPColorTable* Table) override { Colors = Table; }
  bool SetButtonDown(int, int Group, int Number) override {
    const std::string name = std::to_string(Group) + "/" + std::to_string(Number);
    if (std::find(Down.begin(), Down.end(), name) == Down.end()) Down.push_back(name);
    return false;
  }
  bool SetButtonUp(int, int Group, int Number) override {
    const std::string name = std::to_string(Group) + "/" + std::to_string(Number);
    Down.erase(std::remove(Down.begin(), Down.end(), name), Down.end());
    return false;
  }
  void SetButtonsEnabled(int, int, bool, int) override {}
  void ShowSelection(int, const std::string&, int) override {}
  void ToolMessage(int, int, std::intptr_t) override {}
  bool IsDown(const std::string& name) const {
    return std::find(Down.begin(), Down.end(), name) != Down.end();
  }
};

// A ruler that keeps the indents it was shown.
class TRecordingRuler : public TWPBasicRulerType {
 public:
  using TWPBasicRulerType::TWPBasicRulerType;
  int Left = -1;
  void AttachEditor(TPersistent* Obj) override { Editor = dynamic_cast<TWPCustomRtfEdit*>(Obj); }
  void ShowIndents(int, int left, int, int) override { Left = left; }
};

TEST_F(RichTextTest, TheToolBarAndRulerFollowTheCaretAndForgetAComponentThatGoes) {
  auto* bar = new TRecordingToolBar(&Form);
  auto* ruler = new TRecordingRuler(&Form);
  ruler->SetParent(&Form);
  TWPRichText& edit = *Edits[0];
  Load(edit, "^first/second");
  int paragraphEvents = 0;
  edit.OnParagraphAttrChange = [&](TObject*, TWPSetModeControl*) { ++paragraphEvents; };
  edit.SetWPToolBar(bar);
  edit.SetWPRuler(ruler);
  edit.SetFocus();
  wintest::Pump();
  EXPECT_EQ(bar->Bound, &edit);
  EXPECT_EQ(bar->Colors, &edit.Document().Header.ColorTable());
  EXPECT_EQ(ruler->Editor, &edit);
  EXPECT_TRUE(bar->IsDown("512/1"));  // left aligned

  edit.GetModeControl().BeginUpdate();
  edit.GetModeControl().SetAlignment(paralCenter);
  edit.GetModeControl().SetIndentLeft(720);
  edit.GetModeControl().EndUpdate();
  wintest::Pump();
  EXPECT_TRUE(bar->IsDown("512/4"));
  EXPECT_FALSE(bar->IsDown("512/1"));
  EXPECT_EQ(ruler->Left, 720);
  EXPECT_GT(paragraphEvents, 0);
  EXPECT_TRUE(edit.Modified);

  // A read-only text refuses the facade's writes.
  edit.SetReadOnly(true);
  edit.Modified = false;
  edit.SetParAlignment(2);
  edit.GetModeControl().SetAlignment(paralRight);
  EXPECT_EQ(edit.Document().FirstPar->Align, paralCenter);
  EXPECT_FALSE(edit.Modified);
  edit.SetReadOnly(false);

  // A formatting dialog without an editor of its own works on the current one, and forgets its
  // own when that goes.
  TWPCustomAttrDlg dialog(nullptr);
  EXPECT_EQ(TWPCustomAttrDlg::DialogTarget(dialog.EditBox()), &edit);
  dialog.SetEditBox(Edits[1]);
  EXPECT_EQ(TWPCustomAttrDlg::DialogTarget(dialog.EditBox()), Edits[1]);
  delete Edits[1];
  Edits[1] = nullptr;
  EXPECT_EQ(dialog.EditBox(), nullptr);

  // A ruler replaced by another lets the component go; the new one follows it.
  auto* second = new TRecordingRuler(&Form);
  second->SetParent(&Form);
  edit.SetWPRuler(second);
  EXPECT_EQ(ruler->Editor, nullptr);
  EXPECT_EQ(second->Editor, &edit);

  delete Edits[0];
  Edits[0] = nullptr;
  EXPECT_EQ(bar->Bound, nullptr);
  EXPECT_EQ(bar->Colors, nullptr);
  EXPECT_EQ(second->Editor, nullptr);
}

TEST_F(RichTextTest, AnOutsideScrollBarScrollsTheTextAndFollowsIt) {
  TWPRichText& edit = *Edits[0];
  auto* bar = new TScrollBar(&Form);
  bar->SetKind(sbVertical);
  bar->SetParent(&Form);
  bar->SetBounds(312, 10, 16, 260);
  edit.SetExternVerScrollBar(bar);
  Load(edit, TEditorForm::Paragraphs(80));
  edit.UpdateVertScrollBar();
  ASSERT_GT(edit.VertBar().Range, 0);
  EXPECT_EQ(bar->Max(), edit.VertBar().Range);
  int position = 0;
  bar->OnScroll(bar, scPageDown, position);
  wintest::Pump();
  EXPECT_GT(edit.Document().YOffset, 0);
  EXPECT_EQ(bar->Position(), edit.VertBar().Position);
  delete bar;
  EXPECT_EQ(edit.ExternVerScrollBar(), nullptr);
}

TEST_F(RichTextTest, ARulerChangesTabStopsOnlyThroughTheChangeProtocol) {
  TWPRichText& edit = *Edits[0];
  Load(edit, "^one/two");
  const int slot = edit.Document().Header.AddTabStop(1440, 0);
  ASSERT_GE(slot, 0);
  const TTabSet tabs = edit.Document().Header.ResultTabs;
  edit.SetReadOnly(true);
  edit.RulerTabsChanged(nullptr, false, tabs);
  EXPECT_EQ(edit.Document().FirstPar->Tabs, 0u);
  edit.SetReadOnly(false);
  edit.RulerTabsChanged(nullptr, false, tabs);
  EXPECT_EQ(edit.Document().FirstPar->Tabs, tabs);
  EXPECT_TRUE(edit.Focused());
  EXPECT_TRUE(edit.Modified);
}

// The file name field: a combo box in newer dialogs, an edit in older ones.
void TypeFileName(HWND dialog, const std::string& text) {
  SetControlText(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, text);
}

TEST_F(RichTextTest, OpenAndSaveRunThroughTheRealFileDialogs) {
  TTempFolder folder;
  std::ofstream(folder.File("letter.txt")) << "Dear reader";
  TWPRichText& edit = *Edits[0];
  edit.InitialDir = folder.Path();
  Load(edit, "typed text");
  edit.Modified = true;

  // Open asks about the modified text first; No lets it go.
  BoxAnswer = IDNO;
  {
    TDialogDriver driver([](HWND box) {
      TypeFileName(box, "letter.txt");
      PressButton(box, IDOK);
    });
    edit.Open();
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(edit.GetLastIOResult(), 0);
  EXPECT_EQ(Messages, std::vector<std::string>{"Save changed text?"});
  EXPECT_EQ(Text(edit), "Dear reader");
  EXPECT_EQ(edit.GetLastFilename(), folder.File("letter.txt"));
  EXPECT_FALSE(edit.Modified);

  // Save As with the HTML filter (the one the save format starts it with) adds its extension and
  // writes HTML.
  edit.Document().TextSaveFormat = "HTML";
  std::string written;
  {
    TDialogDriver driver([](HWND box) {
      TypeFileName(box, "page");
      PressButton(box, IDOK);
    });
    edit.SaveAs(written);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(edit.GetLastIOResult(), 0);
  EXPECT_EQ(written, folder.File("page.HTM"));
  std::ifstream file(written);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_NE(content.str().find("<HTML>"), std::string::npos) << content.str();

  // Cancelling the dialog is status 1 and writes nothing.
  {
    TDialogDriver driver([](HWND box) { PressButton(box, IDCANCEL); });
    edit.SaveAs(written);
  }
  EXPECT_EQ(edit.GetLastIOResult(), 1);
  EXPECT_EQ(written, "");
}

}  // namespace
