// The main window's Edit, Format, View, Insert and Help commands on a real page in this process:
// each menu command once with the page's resulting text or attributes, the keys that reach the same
// commands, the states the menu items follow, and the zoom list.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/editor/editor_class.h"
#include "apps/editor/frm_kesto_editor.h"
#include "base/exception.h"
#include "common/file_not_found.h"
#include "richtext/editor/set_mode_control.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/tool_list_numbers.h"
#include "richtext/editor/win/glyph_bar_button.h"
#include "richtext/editor/win/wp_basic_ruler_type.h"
#include "richtext/editor/win/wp_paragraph_prop.h"
#include "richtext/editor/win/wp_shared_find_dialogs.h"
#include "richtext/editor/win/wp_speed_button.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "richtext/editor/win/wp_value_edit.h"
#include "richtext/formats/format_classes.h"
#include "tests/apps/editor/caret_attributes.h"
#include "tests/richtext/editor/win/preview_layout_probe.h"
#include "tests/richtext/editor/win/tool_bar_button_named.h"
#include "tests/support/win/system_call_counter.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/application.h"
#include "win/bars/bar_color_combo.h"
#include "win/bars/bar_combo.h"
#include "win/bars/bar_edit.h"
#include "win/bars/bar_manager.h"
#include "win/bars/bar_menu.h"
#include "win/bars/bar_popup_menu.h"
#include "win/bitmap.h"
#include "win/clipboard.h"
#include "win/color_dialog.h"
#include "win/combo_box.h"
#include "win/edit.h"
#include "win/find_dialog.h"
#include "win/key_state.h"
#include "win/lang/lang_dispatcher.h"
#include "win/main_menu.h"
#include "win/message_box.h"
#include "win/page_control.h"
#include "win/panel.h"
#include "win/popup_menu.h"
#include "win/screen.h"
#include "win/shell.h"

namespace {

using enum TEditorCommand;

class EditorCommandsTest : public ::testing::Test {
 protected:
  EditorCommandsTest() {
    RegisterFormatClasses();
    Form = new TfrmKestoEditor(nullptr);
    Form->SetBounds(20, 20, 760, 520);
    Form->Show();
    wintest::Pump();
  }
  ~EditorCommandsTest() override { delete Form; }

  // A new page holding "one two three" with "two" selected.
  TEditorClass& PageWithTwoSelected(const std::string& paragraph = "") {
    Form->FileNew();
    TEditorClass& editor = *Form->ActiveEditor();
    editor.SetAsString("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20" + paragraph +
                       " one two three\\par}");
    editor.Modified = false;
    editor.SetSelection(4, 3);
    Form->UpdateControls();
    return editor;
  }

  // The page's plain text, and the attributes inside the selection as the facade reads them.
  static std::string Describe(TEditorClass& editor) {
    const int start = editor.GetSelStart();
    const int length = editor.GetSelLength();
    editor.Document().TextSaveFormat = "ANSI";
    std::string text = editor.GetAsString();
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    if (length > 0) editor.SetSelection(start + 1, 0);
    const std::string attributes = editortest::CaretAttributes(editor.GetModeControl());
    if (length > 0) editor.SetSelection(start, length);
    return "'" + text + "' " + attributes;
  }

  // The Open button's drop-down as it opens: its entries' texts, the separators left out.
  std::vector<std::string> RecentFilesDropDown() const {
    TBarMenu menu(false);
    menu.Build(Form->dxbbOpen->DropDownMenu->ItemLinks);
    std::vector<std::string> entries;
    for (int entry = 0; entry < GetMenuItemCount(menu.Handle()); ++entry) {
      if ((GetMenuState(menu.Handle(), static_cast<UINT>(entry), MF_BYPOSITION) & MF_SEPARATOR) != 0)
        continue;
      char text[256] = {};
      GetMenuStringA(menu.Handle(), static_cast<UINT>(entry), text, sizeof text, MF_BYPOSITION);
      entries.emplace_back(text);
    }
    return entries;
  }

  // The QuickFind box as the Search bar shows it.
  TEdit& QuickFindBox() const {
    for (TPanel* row : Form->dxBarManager1->Rows())
      for (int item = 0; item < row->ControlCount(); ++item)
        if (auto* box = dynamic_cast<TEdit*>(row->Controls(item))) return *box;
    throw Exception("no QuickFind box on the bars");
  }

  const wintest::TRegistrySandbox Registry;
  const wintest::TWatchdog Watchdog;
  TfrmKestoEditor* Form = nullptr;
};

// Each command once from its menu item, on "two" selected in "one two three".
TEST_F(EditorCommandsTest, EachMenuCommandChangesThePageAsItSays) {
  const struct {
    TEditorCommand Command;
    const char* Paragraph;
    const char* Expected;
    bool Modified;
  } cases[] = {
      {Bold, "", "'one two three' B size 10 align 0 indents 0/0/0 outline 0", true},
      {Italic, "", "'one two three' I size 10 align 0 indents 0/0/0 outline 0", true},
      {Underline, "", "'one two three' U size 10 align 0 indents 0/0/0 outline 0", true},
      {Superscript, "", "'one two three' sup size 10 align 0 indents 0/0/0 outline 0", true},
      {Subscript, "", "'one two three' sub size 10 align 0 indents 0/0/0 outline 0", true},
      {Strikeout, "", "'one two three' S size 10 align 0 indents 0/0/0 outline 0", true},
      {Bold, "\\b", "'one two three' - size 10 align 0 indents 0/0/0 outline 0", true},
      {IncreaseFontSize, "", "'one two three' - size 11 align 0 indents 0/0/0 outline 0", true},
      {DecreaseFontSize, "", "'one two three' - size 9 align 0 indents 0/0/0 outline 0", true},
      {Center, "", "'one two three' - size 10 align 1 indents 0/0/0 outline 0", true},
      {AlignRight, "", "'one two three' - size 10 align 2 indents 0/0/0 outline 0", true},
      {Justify, "", "'one two three' - size 10 align 3 indents 0/0/0 outline 0", true},
      {AlignLeft, "\\qc", "'one two three' - size 10 align 0 indents 0/0/0 outline 0", true},
      {Indent, "", "'one two three' - size 10 align 0 indents 0/720/0 outline 0", true},
      {Undent, "\\li500", "'one two three' - size 10 align 0 indents 0/0/0 outline 0", true},
      {Bullets, "", "'one two three' - size 10 align 0 indents 0/0/0 outline 1", true},
      {Numbering, "", "'one two three' - size 10 align 0 indents 0/0/0 outline 6", true},
      {FormatStyle1, "\\li500", "'one two three' B size 10 align 0 indents 0/0/0 outline 0", true},
      {FormatStyle4, "", "'one two three' - size 10 align 0 indents 0/1080/1440 outline 0", true},
      {DefaultStyle, "\\li500\\b", "'one two three' - size 10 align 0 indents 0/0/0 outline 0", true},
      {Delete, "", "'one  three' - size 10 align 0 indents 0/0/0 outline 0", true},
  };
  for (const auto& c : cases) {
    TEditorClass& editor = PageWithTwoSelected(c.Paragraph);
    TMenuItem* item = Form->CommandItem(c.Command);
    ASSERT_TRUE(item->Enabled) << item->Caption;
    item->Click();
    EXPECT_EQ(Describe(editor), c.Expected) << item->Caption;
    EXPECT_EQ(editor.Modified, c.Modified) << item->Caption;
    EXPECT_EQ(editor.TabCaption.back() == '*', c.Modified) << item->Caption;
  }
}

// Cut, then Insert (paste) puts the word back elsewhere and Undo takes the paste out; Select All
// and Copy take the whole text. Undo and Redo take typed text out and put it back.
TEST_F(EditorCommandsTest, TheClipboardAndUndoCommandsMoveText) {
  TEditorClass& editor = PageWithTwoSelected();
  Form->CommandItem(Cut)->Click();
  EXPECT_EQ(Describe(editor).substr(0, 13), "'one  three' ");
  EXPECT_FALSE(Form->CommandItem(Cut)->Enabled) << "nothing selected after the cut";
  EXPECT_TRUE(Form->CommandItem(Paste)->Enabled) << "the clipboard holds the word";
  editor.SetCaretPosition(0);
  Form->CommandItem(Paste)->Click();
  EXPECT_EQ(Describe(editor).substr(0, 16), "'twoone  three' ");
  Form->CommandItem(Undo)->Click();
  EXPECT_EQ(Describe(editor).substr(0, 13), "'one  three' ");
  Form->CommandItem(SelectAll)->Click();
  EXPECT_EQ(editor.GetSelText(), "one  three\r");
  Form->CommandItem(Copy)->Click();
  EXPECT_EQ(Clipboard().AsText(), "one  three\r\n");

  TEditorClass& typed = PageWithTwoSelected();
  typed.SetSelection(0, 0);
  typed.SetCaretPosition(0);
  typed.InsertText("new ");
  Form->CommandItem(Undo)->Click();
  EXPECT_EQ(Describe(typed).substr(0, 16), "'one two three' ") << "undone";
  Form->CommandItem(Redo)->Click();
  EXPECT_EQ(Describe(typed).substr(0, 20), "'new one two three' ") << "done again";
}

// The keys of the Format commands give what their menu items give, and the items' check marks follow
// the caret: Ctrl+B switches bold on the selection and the Bold item shows it.
TEST_F(EditorCommandsTest, KeysAndMenuItemsAgree) {
  const struct {
    unsigned short Key;
    std::vector<int> Held;
    TEditorCommand Command;
  } keys[] = {{'B', {VK_CONTROL}, Bold},
              {'I', {VK_CONTROL}, Italic},
              {'U', {VK_CONTROL}, Underline},
              {'E', {VK_CONTROL}, Center},
              {'R', {VK_CONTROL, VK_MENU}, AlignRight},
              {'I', {VK_CONTROL, VK_SHIFT}, Indent},
              {VK_F10, {VK_CONTROL}, FormatStyle4}};
  for (const auto& k : keys) {
    TEditorClass& byMenu = PageWithTwoSelected();
    Form->CommandItem(k.Command)->Click();
    const std::string expected = Describe(byMenu);
    TEditorClass& byKey = PageWithTwoSelected();
    {
      const TKeyStateOverride held([&k](int vk) {
        for (int h : k.Held)
          if (vk == h || (h == VK_CONTROL && vk == VK_LCONTROL) || (h == VK_SHIFT && vk == VK_LSHIFT) ||
              (h == VK_MENU && vk == VK_LMENU))
            return true;
        return false;
      });
      PostMessageA(byKey.Handle(), WM_KEYDOWN, k.Key, 1);
      wintest::Pump();
    }
    EXPECT_EQ(Describe(byKey), expected) << Form->CommandItem(k.Command)->Caption;
    Form->UpdateControls();
    if (k.Command == Bold || k.Command == Italic || k.Command == Underline || k.Command == Center) {
      EXPECT_TRUE(Form->CommandItem(k.Command)->Checked) << Form->CommandItem(k.Command)->Caption;
    }
  }
}

// Without a page the commands are off; with a page, Cut, Copy and Delete wait for a selection,
// Find Next for a text to find, and Save for a change.
TEST_F(EditorCommandsTest, TheItemsFollowThePageAndItsSelection) {
  Form->UpdateControls();
  for (TEditorCommand command : {Undo, Bold, Center, ZoomIn, LayoutPrint, FontDialog, Delete})
    EXPECT_FALSE(Form->CommandItem(command)->Enabled) << Form->CommandItem(command)->Caption;
  TEditorClass& editor = PageWithTwoSelected();
  for (TEditorCommand command : {Cut, Copy, Delete, Bold}) EXPECT_TRUE(Form->CommandItem(command)->Enabled);
  editor.SetSelection(2, 0);
  Form->UpdateControls();
  for (TEditorCommand command : {Cut, Copy, Delete})
    EXPECT_FALSE(Form->CommandItem(command)->Enabled) << Form->CommandItem(command)->Caption;
  EXPECT_TRUE(Form->CommandItem(Bold)->Enabled);
  EXPECT_TRUE(Form->CommandItem(AlignLeft)->Checked);
  EXPECT_TRUE(Form->CommandItem(LayoutNormal)->Checked || Form->CommandItem(LayoutPageGap)->Checked ||
              Form->CommandItem(LayoutPrint)->Checked);
}

// The Search bar's QuickFind box: a word typed there and Enter finds its next occurrence, again at
// each Enter, whatever the page has selected; F2 on the page takes a short selection as the word.
// The find dialog searches the same word afterwards.
TEST_F(EditorCommandsTest, TheQuickFindBoxFindsTheNextOccurrenceOfItsWord) {
  Form->UpdateControls();
  TEdit& box = QuickFindBox();
  EXPECT_FALSE(box.Enabled()) << "no page to search";
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  editor.SetAsString("{\\rtf1\\ansi two one two one two\\par}");
  editor.SetSelection(4, 3);
  Form->UpdateControls();
  ASSERT_TRUE(box.Enabled());
  box.SetFocus();
  wintest::TypeText("two");
  const auto selection = [&editor] { return std::pair{editor.GetSelStart(), editor.GetSelLength()}; };
  for (int found : {8, 16}) {
    wintest::PressKey({VK_RETURN});
    EXPECT_EQ(selection(), std::pair(found, 3)) << "Enter finds the typed word, not the selected one";
    EXPECT_TRUE(box.Focused()) << "the box keeps the keyboard for the next word";
  }
  editor.SetSelection(4, 3);
  editor.SetFocus();
  wintest::PressKey({VK_F2});
  EXPECT_EQ(Form->dxbeQuickFind->Text(), "one");
  EXPECT_EQ(selection(), std::pair(12, 3));
  EXPECT_EQ(TWPSharedFindDialogs::Instance().FindDialog().FindText, "one");
}

// Find... takes the short selection as its word and searches down from it: the dialog shows no Up and
// Down buttons, and each Find Next there selects the next occurrence below.
TEST_F(EditorCommandsTest, TheFindDialogSearchesDownWithoutDirectionButtons) {
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  editor.SetAsString("{\\rtf1\\ansi two one two one two\\par}");
  editor.SetSelection(0, 3);
  Form->RunCommand(Find);
  wintest::Pump();
  TFindDialog& find = TWPSharedFindDialogs::Instance().FindDialog();
  const HWND dialog = find.Handle();
  ASSERT_NE(dialog, nullptr);
  constexpr int UpButton = 0x420;
  constexpr int DownButton = 0x421;
  for (const int button : {UpButton, DownButton})
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, button))) << "direction button " << button;
  for (const int found : {8, 16}) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    wintest::Pump();
    EXPECT_EQ(std::pair(editor.GetSelStart(), editor.GetSelLength()), std::pair(found, 3));
  }
  find.CloseDialog();
  wintest::Pump();
}

// The caret moved with the keys brings the commands along at the next idle pass, without a command
// or a menu opened: Bold and Center checked on a bold centred word, Cut and Copy enabled on the menu
// and the bar once a character is selected.
TEST_F(EditorCommandsTest, TheCommandsFollowTheCaretAtTheNextIdlePass) {
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  editor.SetAsString("{\\rtf1\\ansi one\\par\\qc{\\b two}\\par}");
  editor.SetCaretPosition(0);
  Form->ApplicationIdle();  // the start-up's pass
  TGlyphBarButton* cut = nullptr;
  for (TBarItem* item : Form->dxBarManager1->Items())
    if (auto* button = dynamic_cast<TGlyphBarButton*>(item); button != nullptr && button->Glyph == "WPI_CUT")
      cut = button;
  ASSERT_NE(cut, nullptr);
  ASSERT_FALSE(Form->CommandItem(Bold)->Checked);
  ASSERT_FALSE(cut->Enabled);
  editor.SetFocus();
  wintest::PressKey({VK_DOWN});
  wintest::PressKey({VK_RIGHT, true});
  ASSERT_EQ(editor.GetSelText(), "t");
  Form->ApplicationIdle();
  for (TEditorCommand command : {Bold, Center})
    EXPECT_TRUE(Form->CommandItem(command)->Checked) << Form->CommandItem(command)->Caption;
  for (TEditorCommand command : {Cut, Copy})
    EXPECT_TRUE(Form->CommandItem(command)->Enabled) << Form->CommandItem(command)->Caption;
  EXPECT_TRUE(cut->Enabled);
}

// A read-only page keeps its text and attributes under the Format commands and Delete, and is not
// marked modified.
TEST_F(EditorCommandsTest, AReadOnlyPageKeepsItsTextAndStaysUnmodified) {
  for (TEditorCommand command : {Bold, Center, Indent, Numbering, FormatStyle2, IncreaseFontSize, Delete}) {
    TEditorClass& editor = PageWithTwoSelected();
    const std::string before = Describe(editor);
    editor.SetReadOnly(true);
    Form->CommandItem(command)->Click();
    EXPECT_EQ(Describe(editor), before) << Form->CommandItem(command)->Caption;
    EXPECT_FALSE(editor.Modified) << Form->CommandItem(command)->Caption;
  }
}

// The layout commands set the page's layout and keep it for new pages; the rulers of every page
// follow their commands.
TEST_F(EditorCommandsTest, LayoutAndRulerCommandsReachThePages) {
  TEditorClass& first = PageWithTwoSelected();
  for (const auto& [command, mode] :
       {std::pair{LayoutPrint, wplayLayout}, std::pair{LayoutPageGap, wplayPageGap},
        std::pair{LayoutNormal, wplayNormal}}) {
    Form->CommandItem(command)->Click();
    EXPECT_EQ(first.LayoutMode(), mode);
    EXPECT_TRUE(Form->CommandItem(command)->Checked);
  }
  Form->CommandItem(LayoutPrint)->Click();
  TEditorClass& second = PageWithTwoSelected();
  EXPECT_EQ(second.LayoutMode(), wplayLayout) << "a new page takes the last layout chosen";
  Form->CommandItem(HorizontalRuler)->Click();
  Form->CommandItem(VerticalRuler)->Click();
  for (TEditorClass* editor : {&first, &second}) {
    EXPECT_FALSE(editor->WPRuler()->Visible());
    EXPECT_FALSE(editor->WPVertRuler()->Visible());
  }
  EXPECT_FALSE(Form->CommandItem(HorizontalRuler)->Checked);
  Form->CommandItem(HorizontalRuler)->Click();
  EXPECT_TRUE(first.WPRuler()->Visible());
}

// The zoom list: a typed text is kept within 10 to 500 per cent, Zoom In and Out step by a tenth,
// and Page Width stays fitted to the window when the list then shows the zoom it gave.
TEST_F(EditorCommandsTest, TheZoomListAppliesItsTextAndPageWidthSticks) {
  TEditorClass& editor = PageWithTwoSelected();
  const struct {
    const char* Text;
    int Zoom;
  } typed[] = {{"7%", 10}, {"900", 500}, {"150%", 150}, {"abc", 10}, {"100%", 100}};
  for (const auto& t : typed) {
    Form->SetZoomListText(t.Text);
    EXPECT_EQ(editor.Zooming(), t.Zoom) << t.Text;
    EXPECT_EQ(Form->ZoomListText(), std::to_string(t.Zoom) + "%") << t.Text;
  }
  Form->CommandItem(ZoomIn)->Click();
  EXPECT_EQ(editor.Zooming(), 110);
  Form->SetZoomListText("10%");
  Form->CommandItem(ZoomOut)->Click();
  EXPECT_EQ(editor.Zooming(), 10);

  Form->ZoomListItemChosen(9);
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomWidth) << "Page Width stays fitted";
  EXPECT_EQ(Form->ZoomListText(), std::to_string(editor.Zooming()) + "%");
  Form->UpdateControls();
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomWidth) << "refreshing the list keeps the fit";
  Form->ZoomListItemChosen(10);
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomFullPage);
  Form->ZoomListItemChosen(4);
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomOff);
  EXPECT_EQ(editor.Zooming(), 100);

  // Another page shows its own zoom in the list.
  TEditorClass& other = PageWithTwoSelected();
  Form->SetZoomListText("75%");
  Form->SetActivePageIndex(0);
  Form->UpdateControls();
  EXPECT_EQ(Form->ZoomListText(), std::to_string(editor.Zooming()) + "%");
  EXPECT_EQ(other.Zooming(), 75);
}

// A page, laid out at 1440 units an inch, shows its text at two hundred per cent from the zoom list.
TEST_F(EditorCommandsTest, AtTwoHundredPercentFromTheZoomListThePageShowsItsText) {
  TEditorClass& editor = PageWithTwoSelected();
  ASSERT_EQ(editor.ScreenResMode(), rm1440);
  Form->ZoomListItemChosen(1);
  ASSERT_EQ(editor.Zooming(), 200);
  EXPECT_FALSE(SaveWindowShot(Form->Handle(), "KestoEditor-zoom200").empty());
  const HDC dc = wintest::PixelDC(editor.Handle());
  int dark = 0;
  for (int y = 0; y < editor.ClientHeight(); y += 2)
    for (int x = 0; x < editor.ClientWidth(); x += 2) dark += GetRValue(GetPixel(dc, x, y)) < 128;
  ReleaseDC(editor.Handle(), dc);
  EXPECT_GT(dark, 20) << "the page's text shows";
}

// A keystroke and the refresh once its messages are handled ask the system only what the key can
// have changed: the clipboard again only after its contents changed, the page's file not at all, the
// Date/Time captions not at all (they show the moment the menu opens); nor is a window marked for
// painting that shows nothing new (such as the hidden frame of a selected object).
// The paragraph dialog opened on a zoomed page shows its preview at the preview's own size from the
// moment it opens: more space before moves the lines down and leaves every letter where it was.
TEST_F(EditorCommandsTest, TheParagraphDialogsPreviewIsLaidOutAtItsOwnSizeWhenItOpens) {
  TEditorClass& editor = PageWithTwoSelected();
  editor.SetZooming(150);
  bool shown = false;
  wintest::WhenIdle([&] {
    auto* dialog = wintest::FindForm<TWPParagraphProp>();
    ASSERT_NE(dialog, nullptr);
    shown = true;
    wintest::Pump();
    const HWND preview = dialog->WPRichText1->Handle();
    const std::string atOpen = LineWidthsOf(dialog->WPRichText1->Document());
    const std::vector<bool> inkedAtOpen = FirstInkedLine(preview);
    EXPECT_FALSE(SaveWindowShot(dialog->Handle(), "KestoEditor-paragraph-dialog-open").empty());
    dialog->SpacingBefore->SetFocus();
    dialog->SpacingBefore->SelectAll();
    wintest::TypeText("0.2");
    wintest::Pump();
    EXPECT_EQ(LineWidthsOf(dialog->WPRichText1->Document()), atOpen);
    EXPECT_EQ(FirstInkedLine(preview), inkedAtOpen) << "the first line is drawn as it was at open";
    EXPECT_FALSE(SaveWindowShot(dialog->Handle(), "KestoEditor-paragraph-dialog-spaced").empty());
    dialog->ButCancel->Click();
  });
  Form->RunCommand(Paragraph);
  EXPECT_TRUE(shown);
}

TEST_F(EditorCommandsTest, AKeystrokeAsksTheSystemOnlyWhatItCanHaveChanged) {
  TEditorClass& editor = PageWithTwoSelected();
  editor.SetSelection(0, 0);
  TMenuItem* dateTime = Form->MainMenu->Items()->Items(3)->Items(0);
  ASSERT_EQ(dateTime->Count(), 5);
  Form->ApplicationIdle();  // the first pass ends the start-up and sets the page's checker up
  struct TCase {
    const char* Name;
    std::function<void()> Before;
    bool ClipboardChanged;
    bool PasteEnabled;
  };
  const TCase cases[] = {
      {"text copied", [] { Clipboard().SetAsText("word"); }, true, true},
      {"clipboard unchanged", [] {}, false, true},
      {"clipboard emptied", [] { Clipboard().Clear(); }, true, false},
      {"still empty", [] {}, false, false},
  };
  for (const TCase& c : cases) {
    c.Before();
    int clipboardReads = 0;
    {
      const TSystemCallCounter answer;
      wintest::Pump();  // the page's own answer to the clipboard's change
      clipboardReads = answer[TSystemCall::ClipboardRead];
    }
    dateTime->Items(0)->Caption = "as the menu last opened";
    const TSystemCallCounter calls;
    wintest::PressKey({'X'}, editor.Handle());
    Form->ApplicationIdle();
    clipboardReads += calls[TSystemCall::ClipboardRead];
    EXPECT_EQ(clipboardReads > 0, c.ClipboardChanged) << c.Name << ": " << clipboardReads << " reads";
    EXPECT_EQ(Form->CommandItem(Paste)->Enabled, c.PasteEnabled) << c.Name;
    EXPECT_EQ(calls[TSystemCall::FileLookedUp], 0) << c.Name << ": the key and its idle pass";
    // A new clipboard may change a button's look; otherwise nothing the window shows changes.
    if (!c.ClipboardChanged) {
      EXPECT_EQ(calls[TSystemCall::WholeWindowInvalid], 0) << c.Name;
    }
    EXPECT_EQ(dateTime->Items(0)->Caption, "as the menu last opened") << c.Name;
  }
  Form->MainMenu->InitPopup();
  EXPECT_TRUE(dateTime->Items(0)->Caption.ends_with("\tCtrl+Shift+1")) << dateTime->Items(0)->Caption;
}

// A key sets the status panels whose texts it changed and no other, and reads no window property:
// the main window's hooks and the fields of its font lists are reached without one, where each was a
// round trip to the window server, several for every key.
TEST_F(EditorCommandsTest, AKeySetsOnlyTheStatusTextsItChangesAndReadsNoWindowProperty) {
  TEditorClass& editor = PageWithTwoSelected();
  editor.SetSelection(0, 0);
  Form->ApplicationIdle();
  const struct {
    const char* Name;
    WORD Key;
    int TextsSet;
  } cases[] = {
      {"a letter: the column and the position", 'X', 2},
      {"Enter: the line as well", VK_RETURN, 3},
      {"Home at the line's start: nothing", VK_HOME, 0},
  };
  for (const auto& c : cases) {
    wintest::Pump();  // what was left to paint before the key
    const TSystemCallCounter calls;
    wintest::PressKey({c.Key}, editor.Handle());
    Form->ApplicationIdle();
    EXPECT_EQ(calls[TSystemCall::StatusTextSet], c.TextsSet) << c.Name;
    EXPECT_EQ(calls[TSystemCall::PropertyRead], 0) << c.Name;
  }
}

// Page Down into text of another font: the font lists show it, and still no window property is read,
// the status bar sets the two texts that changed (line and position) and the font lists are not
// painted whole on top of the text they draw themselves.
TEST_F(EditorCommandsTest, PageDownIntoAnotherFontReadsNoWindowPropertyAndPaintsTheListsOnce) {
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  std::string lines;
  for (int n = 0; n < 80; ++n) lines += "line\\par ";
  editor.SetAsString(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0\\fs20 top\\par\\f1\\fs28 " + lines + "}");
  editor.Modified = false;
  editor.SetSelection(0, 0);
  editor.SetCaretPosition(0);
  Form->UpdateControls();
  Form->ApplicationIdle();
  TWPTBCombo* sizes = Form->FormatToolBar->ShownList(ToolListTag::FontSize);
  ASSERT_NE(sizes, nullptr);
  ASSERT_NE(sizes->Text().find("10"), std::string::npos) << sizes->Text();
  wintest::Pump();
  const TSystemCallCounter calls;
  wintest::PressKey({VK_NEXT}, editor.Handle());
  Form->ApplicationIdle();
  EXPECT_NE(sizes->Text().find("14"), std::string::npos)
      << "the caret is in the larger font: " << sizes->Text();
  EXPECT_EQ(calls[TSystemCall::PropertyRead], 0);
  EXPECT_EQ(calls[TSystemCall::StatusTextSet], 2);
  EXPECT_EQ(calls[TSystemCall::WholeWindowInvalid], 0);
}

// The Date/Time items insert their forms at the caret; the fourth ends its paragraph.
TEST_F(EditorCommandsTest, DateAndTimeGoInAtTheCaret) {
  TEditorClass& editor = PageWithTwoSelected();
  editor.SetSelection(0, 0);
  editor.SetCaretPosition(0);
  Form->InsertDateTime(3);
  const std::string text = Describe(editor);
  EXPECT_EQ(text.substr(0, 3), "'<<");
  const std::size_t end = text.find(">>");
  const std::size_t next = text.find("one two three'");
  ASSERT_NE(end, std::string::npos) << text;
  ASSERT_NE(next, std::string::npos) << text;
  EXPECT_EQ(text.substr(end + 2, next - end - 2).find_first_not_of("\r\n"), std::string::npos)
      << "the old text starts the next paragraph: " << text;
  EXPECT_GT(next, end + 2) << text;
  EXPECT_TRUE(editor.Modified);
}

// Help: the contents and the index of the help file beside the program; the web site and, from the
// Tools menu, its dictionaries page through the shell, and a shell that refuses is reported as the
// browser's error.
TEST_F(EditorCommandsTest, HelpOpensTheProgramsHelpFileAndTheWebSite) {
  std::vector<std::pair<std::string, unsigned>> requests;
  const THelpSystemOverride help([&](HWND, const std::string& file, unsigned command, ULONG_PTR) {
    requests.emplace_back(file, command);
    return true;
  });
  Form->HelpContents();
  Form->HelpTopics();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].second, unsigned{HELP_FINDER});
  EXPECT_EQ(requests[1].second, unsigned{HELP_PARTIALKEY});
  EXPECT_GT(requests[0].first.size(), std::string("\\KestoEditor.hlp").size());
  EXPECT_EQ(requests[0].first.substr(requests[0].first.size() - 16), "\\KestoEditor.hlp");

  std::string opened;
  bool accept = true;
  const TShellOpenOverride shell(
      [&](const std::string&, const std::string& file, const std::string&, const std::string&, int) {
        opened = file;
        return accept;
      });
  Form->HelpWebSite();
  EXPECT_EQ(opened, "https://quillmere.example");
  TMenuItem* tools = Form->MainMenu->Items()->Items(5);
  TMenuItem* download = tools->Items(tools->Count() - 1);
  ASSERT_EQ(download->Caption, "Download Dictionaries &Web Site");
  download->OnClick(download);
  EXPECT_EQ(opened, "https://quillmere.example/dictdown.html");
  accept = false;
  EXPECT_THROW(Form->HelpWebSite(), EBrowserError);
  EXPECT_THROW(Form->DictionariesWebSite(), EBrowserError);
}

// A command that needs a page says so when there is none.
TEST_F(EditorCommandsTest, ACommandWithoutAPageAsksForOne) {
  try {
    Form->RunCommand(Bold);
    ADD_FAILURE() << "Bold ran without a page";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message, "Please open or select a file to perform this action.");
  }
}

// The Format tool bar and the keys agree: Ctrl+B puts the bar's Bold button down as it makes the
// selection bold, and a click on the bar's Italic button makes the text italic and checks the menu's
// Italic item.
TEST_F(EditorCommandsTest, TheFormatToolBarAndTheKeysAgree) {
  TEditorClass& editor = PageWithTwoSelected();
  TWPSpeedButton& bold = ToolBarButton(*Form->FormatToolBar, "WPI_BOLD");
  TWPSpeedButton& italic = ToolBarButton(*Form->FormatToolBar, "WPI_ITALIC");
  EXPECT_FALSE(bold.Down());
  {
    const TKeyStateOverride held([](int vk) { return vk == VK_CONTROL || vk == VK_LCONTROL; });
    PostMessageA(editor.Handle(), WM_KEYDOWN, 'B', 1);
    wintest::Pump();
  }
  EXPECT_TRUE(bold.Down()) << "the key put the button down";
  EXPECT_EQ(Describe(editor).substr(16, 1), "B");
  italic.Click();
  wintest::Pump();
  EXPECT_EQ(Describe(editor).substr(16, 3), "B+I");
  Form->UpdateControls();
  EXPECT_TRUE(Form->CommandItem(Italic)->Checked);
  EXPECT_TRUE(Form->CommandItem(Bold)->Checked);
  {
    const TKeyStateOverride held([](int vk) { return vk == VK_CONTROL || vk == VK_LCONTROL; });
    PostMessageA(editor.Handle(), WM_KEYDOWN, 'B', 1);
    wintest::Pump();
  }
  EXPECT_FALSE(bold.Down()) << "the key put the button up again";
  EXPECT_EQ(Describe(editor).substr(16, 2), "I ");
}

// The zoom list on the tool bar: a picked item applies, and Page Width stays fitted to the window
// while the list shows the zoom it gave; the bar's buttons follow their commands.
TEST_F(EditorCommandsTest, TheToolBarsZoomListAndButtonsFollowThePage) {
  Form->UpdateControls();
  TGlyphBarButton* save = nullptr;
  TGlyphBarButton* cut = nullptr;
  for (TBarItem* item : Form->dxBarManager1->Items()) {
    auto* button = dynamic_cast<TGlyphBarButton*>(item);
    if (button != nullptr && button->Glyph == "WPI_SAVE") save = button;
    if (button != nullptr && button->Glyph == "WPI_CUT") cut = button;
  }
  ASSERT_TRUE(save != nullptr && cut != nullptr);
  EXPECT_FALSE(save->Enabled);
  EXPECT_FALSE(cut->Enabled);
  TEditorClass& editor = PageWithTwoSelected();
  EXPECT_TRUE(cut->Enabled) << "a selection to cut";
  EXPECT_FALSE(save->Enabled) << "nothing changed yet";
  cut->Click();
  Form->UpdateControls();
  EXPECT_TRUE(save->Enabled) << "the cut changed the page";

  Form->dxbcZoom->SetItemIndex(2);
  EXPECT_EQ(editor.Zooming(), 150);
  Form->dxbcZoom->SetItemIndex(9);
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomWidth);
  EXPECT_EQ(Form->dxbcZoom->Text(), std::to_string(editor.Zooming()) + "%");
  Form->UpdateControls();
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomWidth) << "Page Width sticks";
  Form->dxbcZoom->SetText("50%");
  EXPECT_EQ(editor.Zooming(), 50);
  EXPECT_EQ(editor.AutoZoom(), wpAutoZoomOff);
  // A zoom outside 10 to 500 per cent is refused with the range, the page keeping its zoom.
  std::vector<std::string> boxes;
  const TMessageBoxOverride refusal{[&boxes](HWND, const std::string& text, const std::string&, unsigned) {
    boxes.push_back(text);
    return IDOK;
  }};
  Form->dxbcZoom->SetText("7%");
  EXPECT_EQ(editor.Zooming(), 50);
  EXPECT_EQ(Form->dxbcZoom->Text(), "50%");
  EXPECT_EQ(boxes, std::vector<std::string>{"Enter a zoom between 10% and 500%."});
}

// View, Toolbars: one check item per bar, which hides and shows it.
TEST_F(EditorCommandsTest, TheToolbarsMenuHidesAndShowsTheBars) {
  TMenuItem* toolbars = nullptr;
  for (int menu = 0; menu < Form->MainMenu->Items()->Count(); ++menu) {
    TMenuItem* top = Form->MainMenu->Items()->Items(menu);
    for (int n = 0; n < top->Count(); ++n)
      if (top->Items(n)->Caption == "&Toolbars") toolbars = top->Items(n);
  }
  ASSERT_NE(toolbars, nullptr);
  Form->UpdateControls();
  std::vector<std::string> captions;
  for (int n = 0; n < toolbars->Count(); ++n) {
    captions.push_back(toolbars->Items(n)->Caption);
    EXPECT_TRUE(toolbars->Items(n)->Checked) << captions.back();
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Tools Toolbar", "Search Toolbar", "Main Toolbar",
                                                "Color Toolbar", "Format"}));
  toolbars->Items(1)->Click();
  toolbars->Items(4)->Click();
  EXPECT_FALSE(Form->dxBarManager1->Bars()[1]->Visible);
  EXPECT_FALSE(Form->FormatToolBar->Visible());
  EXPECT_FALSE(toolbars->Items(1)->Checked);
  toolbars->Items(4)->Click();
  EXPECT_TRUE(Form->FormatToolBar->Visible());
}

// The right button released over the page opens the editor's pop-up menu, whose Cut cuts the
// selection; over the tabs it opens the tabs' menu, whose Close All closes the pages.
TEST_F(EditorCommandsTest, TheRightButtonOpensThePopUpMenus) {
  TEditorClass& editor = PageWithTwoSelected();
  const auto chooseByKey = [this](HWND over, char key) {
    PostMessageA(over, WM_RBUTTONUP, 0, MAKELPARAM(40, 40));
    // The menu's own loop takes the keys that wait in the queue.
    PostMessageA(Form->Handle(), WM_KEYDOWN, static_cast<WPARAM>(std::toupper(key)), 0);
    PostMessageA(Form->Handle(), WM_CHAR, static_cast<WPARAM>(key), 0);
    wintest::Pump();
  };
  chooseByKey(editor.Handle(), 'u');
  EXPECT_EQ(Describe(editor).substr(0, 13), "'one  three' ") << "C&ut";
  Form->FileNew();
  ASSERT_EQ(Form->PageCount(), 2);
  int questions = 0;
  const TMessageBoxOverride cancel{[&questions](HWND, const std::string&, const std::string&, unsigned) {
    ++questions;
    return IDCANCEL;
  }};
  chooseByKey(Form->pgcEditTab->Handle(), 'e');
  wintest::Pump();
  EXPECT_EQ(Form->PageCount(), 1) << "Clos&e All asks about the modified page and keeps it";
  EXPECT_EQ(questions, 1);
}

// The recent files' drop-down shortens an entry to the width the settings allow, the folders giving
// way to "..." and the file name kept, and shows it whole without a limit.
TEST_F(EditorCommandsTest, RecentFilesEntriesKeepToTheWidthTheSettingsAllow) {
  const std::string path = "C:\\Documents and Settings\\Someone\\My Documents\\Letters\\May.rtf";
  Form->Settings().MaxMruWidth = -1;
  Form->AddToMRU(path);
  EXPECT_EQ(RecentFilesDropDown()[0], "&0 " + path);
  Form->Settings().MaxMruWidth = 150;
  Form->AddToMRU(path);
  const std::string shown = RecentFilesDropDown()[0];
  EXPECT_TRUE(shown.starts_with("&0 C:\\...\\")) << shown;
  EXPECT_TRUE(shown.ends_with("\\May.rtf")) << shown;
  EXPECT_LT(shown.size(), path.size()) << shown;
}

// The menus speak the interface language, their key texts kept; English comes back.
TEST_F(EditorCommandsTest, TheMenusFollowTheInterfaceLanguage) {
  const auto captions = [this] {
    std::vector<std::string> shown;
    for (int menu = 0; menu < Form->MainMenu->Items()->Count(); ++menu)
      shown.push_back(Form->MainMenu->Items()->Items(menu)->Caption);
    return shown;
  };
  Form->LangDispatcher->SetActiveLanguage(5);  // German
  EXPECT_EQ(captions(), (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Ansicht", "&Einf\xFCgen",
                                                  "Forma&t", "E&xtras", "&Optionen", "&Hilfe"}));
  EXPECT_EQ(Form->CommandItem(Bold)->Caption, "&Fett\tCtrl+B");
  EXPECT_EQ(Form->CommandItem(FormatStyle4)->Caption, "Formatvorlage &4\tCtrl+F10");
  Form->LangDispatcher->SetActiveLanguage(1);
  EXPECT_EQ(captions()[1], "&Edit");
  EXPECT_EQ(Form->CommandItem(Bold)->Caption, "&Bold\tCtrl+B");
}

// The File, Tools, Options and Help menus, the recent files' commands and both pop-up menus speak the
// interface language too, with their key texts; in every language each of those menus' access keys
// stays apart.
TEST_F(EditorCommandsTest, TheFileToolsOptionsAndPopUpMenusFollowTheInterfaceLanguage) {
  const auto captionsOf = [](TMenuItem* menu) {
    std::vector<std::string> shown;
    for (int index = 0; index < menu->Count(); ++index)
      if (menu->Items(index)->Caption != "-") shown.push_back(menu->Items(index)->Caption);
    return shown;
  };
  TMenuItem* bar = Form->MainMenu->Items();
  TMenuItem* const keyedMenus[] = {bar->Items(0), bar->Items(5), bar->Items(6), bar->Items(7)};
  Form->LangDispatcher->SetActiveLanguage(5);  // German
  // The list's entries are made again as it changes; its commands keep the language.
  Form->AddToMRU("C:\\Letters\\May.rtf");
  struct TMenuCase {
    const char* Name;
    TMenuItem* Menu;
    std::vector<std::string> Captions;
  };
  const TMenuCase cases[] = {
      {"File",
       keyedMenus[0],
       {"&Neu\tCtrl+N", "\xD6&ffnen...\tCtrl+O", "Neu &laden\tF5",
        "&Schlie\xDF"
        "en\tCtrl+F4",
        "Alle schl&ie\xDF"
        "en\tCtrl+Shift+F4",
        "S&peichern\tCtrl+S", "Alle spei&chern\tCtrl+Shift+S", "Speichern &unter...\tCtrl+Shift+Alt+S",
        "Seite ein&richten", "Seiten&ansicht", "&Drucken...\tCtrl+Shift+P", "Alles druc&ken...",
        "Drucker&einrichtung", "&Beenden\tAlt+F4"}},
      {"Tools",
       keyedMenus[1],
       {"&Rechtschreibpr\xFC"
        "fung\tF7",
        "&Thesaurus\tF8", "&Definitionen Zwischenablage\tF9",
        "W\xF6rterb\xFC"
        "cher von der &Website laden"}},
      {"Options",
       keyedMenus[2],
       {"&Mehrere KestoEditors zulassen", "Allgemeine O&ptionen", "Rechtschreib&optionen\tCtrl+Shift+P",
        "&Benutzerw\xF6rterbuch bearbeiten"}},
      {"Help", keyedMenus[3], {"&Inhalt\tF1", "&Hilfethemen", "&Website", "I&nfo"}},
      {"editor pop-up",
       Form->pmEditor->Items(),
       {"&Schlie\xDF"
        "en",
        "Alle schl&ie\xDF"
        "en",
        "Datei",
        "R\xFC"
        "ckg\xE4"
        "ngig",
        "&Wiederholen", "&Ausschneiden", "&Kopieren",
        "&Einf\xFC"
        "gen",
        "&L\xF6"
        "schen",
        "Alles &markieren", "&Suchen...", "&Ersetzen...",
        "&Rechtschreibpr\xFC"
        "fung",
        "&Thesaurus", "&Definitionen", "&Beenden"}},
      {"editor pop-up's File",
       Form->pmEditor->Items()->Items(2),
       {"&Neu", "\xD6&ffnen", "S&peichern", "Speichern &unter", "&Drucken"}},
      {"page tabs' pop-up",
       Form->pmTabs->Items(),
       {"&Schlie\xDF"
        "en",
        "Alle schl&ie\xDF"
        "en",
        "S&peichern", "Alle spei&chern", "Speichern &unter", "&Drucken", "Seiten&ansicht"}},
  };
  for (const TMenuCase& menu : cases) EXPECT_EQ(captionsOf(menu.Menu), menu.Captions) << menu.Name;
  EXPECT_EQ(RecentFilesDropDown(),
            (std::vector<std::string>{"&0 C:\\Letters\\May.rtf", "Liste &leeren", "&Veraltete entfernen"}));
  // The French pop-up pastes ("Coller"); the Insert menu keeps its own name.
  Form->LangDispatcher->SetActiveLanguage(4);
  EXPECT_EQ(Form->pmEditor->Items()->Items(9)->Caption, "&Coller");
  EXPECT_EQ(bar->Items(3)->Caption, "&Insertion");
  // A list as long as the keys go: past the digits its entries' letters keep clear of the commands' keys.
  Form->RecentFiles().SetLimit(40);
  for (int n = 0; n < 33; ++n) Form->AddToMRU("C:\\Letters\\" + std::to_string(n) + ".rtf");
  for (int language = 1; language <= 10; ++language) {
    Form->LangDispatcher->SetActiveLanguage(language);
    std::vector<std::vector<std::string>> menus = {RecentFilesDropDown()};
    for (TMenuItem* menu : keyedMenus) menus.push_back(captionsOf(menu));
    for (const std::vector<std::string>& captions : menus) {
      std::set<char> keys;
      for (const std::string& caption : captions) {
        const std::size_t amp = caption.find('&');
        ASSERT_LT(amp + 1, caption.size()) << "language " << language << ": " << caption;
        EXPECT_TRUE(
            keys.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])))).second)
            << "language " << language << ": " << caption;
      }
    }
  }
  Form->LangDispatcher->SetActiveLanguage(1);
  EXPECT_EQ(captionsOf(Form->pmTabs->Items())[0], "&Close");
  EXPECT_EQ(captionsOf(keyedMenus[0])[0], "&New\tCtrl+N");
}

// The page's text colour and highlight inside the selection as the facade reads them: the colour
// of the table entry, or "none" for entry 0.
std::string SelectionColors(TEditorClass& editor) {
  const int start = editor.GetSelStart();
  const int length = editor.GetSelLength();
  editor.SetSelection(start + 1, 0);
  TWPSetModeControl& facade = editor.GetModeControl();
  editortest::CaretAttributes(facade);
  const auto shown = [&facade](int index) {
    if (index == 0) return std::string("none");
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(facade.IndexToColor(index)));
    return std::string(text);
  };
  const std::string colors = shown(facade.Color()) + "/" + shown(facade.BKColor());
  editor.SetSelection(start, length);
  return colors;
}

// Opens a colour button's drop-down and takes its entry `entry` (0 Automatic or None, then the
// highlight list's "(None)", then the sixteen colours of the list, then More Colors... behind a colour
// of the user's own).
void ChooseFromDropDown(TfrmKestoEditor& form, TGlyphBarButton& button, int entry) {
  ASSERT_NE(button.DropDownArrow(), nullptr);
  for (int n = 0; n <= entry; ++n) PostMessageA(form.Handle(), WM_KEYDOWN, VK_DOWN, 1);
  PostMessageA(form.Handle(), WM_KEYDOWN, VK_RETURN, 1);
  button.DropDownArrow()->Click();
  wintest::Pump();
}

// The Font Color and Highlight Color drop-downs colour and highlight the selection as an entry is
// taken: a colour of the list, Automatic, None, and the colour dialog's; black highlights as a black
// entry of the colour table, never as entry 0 (no highlight). The buttons give their list's colour to a new
// selection.
TEST_F(EditorCommandsTest, TheColourDropDownsColourAndHighlightTheSelection) {
  TEditorClass& editor = PageWithTwoSelected();
  const TCommonDialogOverride dialog{[](TCommonDialog& shown) {
    static_cast<TColorDialog&>(shown).Color = 0x123456;
    return true;
  }};
  // The highlight list's colours follow its "(None)" entry.
  constexpr int Red = 10, MoreColors = 17, NoHighlight = 1, Yellow = 13, Black = 2, MoreHighlights = 18;
  const struct {
    bool Highlight;
    int Entry;
    const char* Colors;
  } steps[] = {
      {false, Red, "0000FF/none"},        {true, Yellow, "0000FF/00FFFF"},
      {true, NoHighlight, "0000FF/none"}, {true, Black, "0000FF/000000"},
      {true, 0, "0000FF/none"},           {false, 0, "none/none"},
      {false, MoreColors, "123456/none"}, {true, MoreHighlights, "123456/123456"},
  };
  for (const auto& step : steps) {
    ChooseFromDropDown(*Form, step.Highlight ? *Form->dxbbHighlightColor : *Form->dxbbFontColor, step.Entry);
    EXPECT_EQ(SelectionColors(editor), step.Colors)
        << (step.Highlight ? "highlight " : "text ") << step.Entry;
  }
  EXPECT_TRUE(editor.Modified);
  editor.SetSelection(0, 3);
  Form->UpdateControls();
  Form->dxbbFontColor->Click();
  Form->dxbbHighlightColor->Click();
  EXPECT_EQ(SelectionColors(editor), "123456/123456") << "the buttons apply their lists' colours";
}

// A colour the document's full colour table cannot take is refused with the component's message,
// and the text keeps its colour.
TEST_F(EditorCommandsTest, AFullColourTableRefusesTheDropDownsColour) {
  TEditorClass& editor = PageWithTwoSelected();
  editor.Document().ExtendedColorMode = true;
  for (int n = 1; n < 256; ++n)
    editor.Document().Header.ColorEntry(n) = {static_cast<std::uint8_t>(n), 0x80, 0x80, true};
  std::vector<std::string> boxes;
  const TMessageBoxOverride shown{[&boxes](HWND, const std::string& text, const std::string&, unsigned) {
    boxes.push_back(text);
    return IDOK;
  }};
  const TCommonDialogOverride dialog{[](TCommonDialog& asked) {
    static_cast<TColorDialog&>(asked).Color = 0x123456;
    return true;
  }};
  ChooseFromDropDown(*Form, *Form->dxbbFontColor, 17);
  EXPECT_EQ(boxes, std::vector<std::string>{"All colors in palette in use"});
  EXPECT_EQ(SelectionColors(editor), "none/none");
}

// Each button's picture shows its list's colour from the first idle pass on, after the event that
// chose it: the text colour, and the window's colour for no highlight.
TEST_F(EditorCommandsTest, TheColourButtonsPicturesShowTheColourChosenLast) {
  PageWithTwoSelected();
  const auto strip = [](TGlyphBarButton& button) {
    TBitmap& glyph = button.Button()->Glyph();
    return static_cast<TColor>(GetPixel(glyph.Canvas().Handle(), 8, 12));
  };
  ChooseFromDropDown(*Form, *Form->dxbbFontColor, 10);
  EXPECT_NE(strip(*Form->dxbbFontColor), TColor{0x0000FF}) << "before the first idle pass";
  Form->ApplicationIdle();
  wintest::Pump();
  EXPECT_EQ(strip(*Form->dxbbFontColor), TColor{0x0000FF});
  // Lime, then None and "(None)".
  for (const int none : {0, 1}) {
    ChooseFromDropDown(*Form, *Form->dxbbHighlightColor, 12);
    EXPECT_EQ(strip(*Form->dxbbHighlightColor), TColor{0x00FF00});
    ChooseFromDropDown(*Form, *Form->dxbbHighlightColor, none);
    EXPECT_EQ(strip(*Form->dxbbHighlightColor), static_cast<TColor>(GetSysColor(COLOR_WINDOW))) << none;
  }
  EXPECT_EQ(strip(*Form->dxbbFontColor), TColor{0x0000FF}) << "the other picture keeps its colour";
}

// The zoom and font size lists drop letters and signs typed into their fields; digits and the
// editing keys reach them.
TEST_F(EditorCommandsTest, TheSizeAndZoomListsTakeDigitsOnly) {
  TEditorClass& editor = PageWithTwoSelected();
  const auto typeInto = [](TComboBox& list, std::string_view keys) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(list.Handle(), &info));
    SendMessageA(info.hwndItem, EM_SETSEL, 0, -1);
    for (const char key : keys) SendMessageA(info.hwndItem, WM_CHAR, static_cast<unsigned char>(key), 1);
  };
  TComboBox& sizes = *Form->FormatToolBar->List(ToolListTag::FontSize);
  typeInto(sizes, "1a4%x\b6");
  EXPECT_EQ(sizes.Text(), "16");
  ASSERT_NE(Form->dxbcZoom->Control(), nullptr);
  typeInto(*Form->dxbcZoom->Control(), "x%");
  EXPECT_EQ(Form->dxbcZoom->Text(), "100%") << "nothing typed reached the zoom list";
  EXPECT_EQ(editor.Zooming(), 100);
  typeInto(*Form->dxbcZoom->Control(), "20\r");
  EXPECT_EQ(editor.Zooming(), 20) << "digits do";
}

// Records the messages that search or choose an item of a list, each a walk over the long font list.
// The lists stay Unicode windows, so their text reads as before.
class TListChoiceCount {
 public:
  explicit TListChoiceCount(std::vector<HWND> lists) : Lists_(std::move(lists)) {
    Current_ = this;
    for (HWND list : Lists_)
      Procedures_.push_back(
          SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TListChoiceCount::Procedure)));
  }
  ~TListChoiceCount() {
    for (std::size_t i = 0; i < Lists_.size(); ++i)
      SetWindowLongPtrW(Lists_[i], GWLP_WNDPROC, Procedures_[i]);
    Current_ = nullptr;
  }
  TListChoiceCount(const TListChoiceCount&) = delete;
  TListChoiceCount& operator=(const TListChoiceCount&) = delete;

  std::vector<std::string> Sent;  // which list, which message

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TListChoiceCount& self = *Current_;
    if (message == CB_SETCURSEL || message == CB_FINDSTRINGEXACT || message == CB_FINDSTRING ||
        message == CB_SELECTSTRING || message == CB_INSERTSTRING)
      self.Sent.push_back((window == self.Lists_.front() ? "names " : "sizes ") + std::to_string(message));
    for (std::size_t i = 0; i < self.Lists_.size(); ++i)
      if (self.Lists_[i] == window)
        return CallWindowProcW(reinterpret_cast<WNDPROC>(self.Procedures_[i]), window, message, wParam,
                               lParam);
    return 0;
  }

  static inline TListChoiceCount* Current_ = nullptr;
  std::vector<HWND> Lists_;
  std::vector<LONG_PTR> Procedures_;
};

// The font name and size lists follow the caret's font, and a refresh that finds them showing it
// already (every keystroke's) leaves them alone.
TEST_F(EditorCommandsTest, TheFontListsAreSetOnlyWhenTheCaretsFontChanges) {
  TComboBox& names = *Form->FormatToolBar->List(ToolListTag::FontName);
  TComboBox& sizes = *Form->FormatToolBar->List(ToolListTag::FontSize);
  // A face of the system's other than the first, which the list's field shows from the start.
  ASSERT_GT(Screen.Fonts().Count(), 1);
  const std::string face = Screen.Fonts()[1];
  const auto shownFace = [&names] {
    std::string text = names.Text();
    return text.erase(0, text.find_first_not_of(' '));
  };
  Form->FileNew();
  TEditorClass& editor = *Form->ActiveEditor();
  editor.SetAsString("{\\rtf1\\ansi{\\fonttbl{\\f0 " + face + ";}}\\f0\\fs24 one two three\\par}");
  editor.SetSelection(4, 0);
  Form->UpdateControls();
  EXPECT_EQ(shownFace(), face);
  EXPECT_EQ(ListItemNumber(sizes.Text()), 12);
  TListChoiceCount choices({names.Handle(), sizes.Handle()});
  for (int refresh = 0; refresh < 3; ++refresh) Form->UpdateControls();
  EXPECT_EQ(choices.Sent, std::vector<std::string>{});
  editor.SetSelection(4, 3);
  Form->RunCommand(IncreaseFontSize);
  editor.SetSelection(5, 0);
  Form->UpdateControls();
  EXPECT_FALSE(choices.Sent.empty());
  EXPECT_NE(ListItemNumber(sizes.Text()), 12);
  EXPECT_EQ(shownFace(), face);
}

}  // namespace
