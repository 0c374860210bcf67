#include "richtext/engine_bridge/win/wp_kit_thesaurus.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reference/win/thes_dialog.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/text_access.h"
#include "richtext/editor/win/wp_kit_control_parser.h"
#include "spell/win/spell_dialog.h"
#include "spell/win/win_spell_platform.h"
#include "tests/richtext/editor/win/editor_form.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/spell/adm_fixture.h"
#include "tests/support/spell/spell_test_folder.h"
#include "tests/support/spell/win/spell_dialog_steps.h"
#include "tests/support/temp_folder.h"
#include "tests/support/win/mouse.h"
#include "tests/support/win/win_test_support.h"
#include "tests/support/win/window_shot.h"
#include "win/application.h"

namespace {

// The spelling component bound to an editor on a shown form, over a temporary folder with a small
// English main dictionary and the active custom dictionary "Test.adu", with the user's side of the
// check's dialog.
class KitSpellTest : public testing::Test, public TSpellDialogSteps {
 protected:
  KitSpellTest() {
    SaveMainDictionary(
        Folder.File("Little.adm"), "Little English",
        {"the", "quick", "brown", "fox", "jumped", "over", "lazy", "dog", "and", "cat", "sat"});
    Spell.Platform = &WinSpellPlatform();
    UseTestFolder(Spell, Folder);
    TStringList main;
    main.Add("Little.adm");
    Spell.SetConfigDefaultMain(main);
    Spell.ConfigDefaultActiveCustom = "Test.adu";
    Spell.OnShowEndMessage = [this](TObject*) { ++EndMessages; };
  }
  ~KitSpellTest() override {
    Application.OnIdle = nullptr;
    Application.ProcessMessages();
  }

  TWPCustomRtfEdit& Edit() { return Form->Edit(); }
  // The word's characters' marks: 'm' misspelled, 'c' checked only, '.' neither.
  std::string MarksOf(int start, int length) {
    std::string marks;
    TTextPosition place = Edit().TextAccess().Positions().PlaceAt(start);
    for (int k = 0; k < length; ++k, ++place.Pos) {
      const WrtStyle style = place.Line->Attrs[place.Pos].Style;
      marks += (style & afsMisSpelled) ? 'm' : (style & afsWasChecked) ? 'c' : '.';
    }
    return marks;
  }
  // Where the character at an absolute position is painted, in client pixels (its middle).
  POINT ClientPointOf(int position) {
    TWPRTFTextInput& doc = Form->Doc();
    const TTextPosition place = Edit().TextAccess().Positions().PlaceAt(position);
    const int x = doc.LayoutToScreen(doc.GetCharX(place.Par, place.Line, place.Pos) - doc.XOffset) + 3;
    const int y = doc.LayoutToScreen(doc.PrintOffsetY + place.Line->Y + place.Line->Height / 2 - doc.YOffset);
    return {x, y};
  }
  // The press alone: the menu opens on it and takes the keys queued after it.
  void RightPress(int position) {
    const POINT p = ClientPointOf(position);
    PostMessageA(Edit().Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
  }
  // How many pixels of the editor's client box have the colour.
  int PixelsOf(COLORREF colour, int left, int top, int right, int bottom) {
    HDC dc = GetDC(Edit().Handle());
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += GetPixel(dc, x, y) == colour ? 1 : 0;
    ReleaseDC(Edit().Handle(), dc);
    return count;
  }
  // The characters of the text, paragraphs ended by "/".
  std::string Text() { return PlainText(Form->Doc()); }

  TSpellDialog* ShownDialog() const override { return dynamic_cast<TSpellDialog*>(Spell.SpellDialogForm); }

  // Runs the steps while the check of the editor waits on the dialog.
  void Check(std::int32_t mode) {
    RunWithSteps([&] { Spell.CheckEditor(&Edit(), mode); });
  }

  wintest::TWatchdog Watchdog{30000};
  TTempFolder Folder;
  std::unique_ptr<TEditorForm> Form = std::make_unique<TEditorForm>(520, 140);
  TWPKitVerbaSpell Spell;
  int EndMessages = 0;
};

TEST_F(KitSpellTest, TypingMarksAMisspelledWordAsSoonAsItIsFinished) {
  Form->Load("^");
  Spell.SetLiveControl(&Edit());
  ASSERT_TRUE(Spell.LiveSpellingRunning());
  EXPECT_EQ(Spell.LiveMenuOptions.Bits(), 246);
  Edit().SetFocus();
  wintest::TypeText("the quikc brown fox ");
  wintest::Pump();
  EXPECT_EQ(Text(), "the quikc brown fox ");
  EXPECT_EQ(MarksOf(0, 3), "ccc");
  EXPECT_EQ(MarksOf(4, 5), "mmmmm");
  EXPECT_EQ(MarksOf(10, 5), "ccccc");
  Edit().Invalidate();
  wintest::Pump();
  EXPECT_FALSE(SaveWindowShot(Form->Form().Handle(), "kit_spell_typing").empty());

  // Stopping live spelling takes every misspelled mark away and keeps the checked ones.
  Spell.SetLiveSpellingOptions(false);
  Spell.SetLiveSpelling(false);
  EXPECT_EQ(MarksOf(4, 5), "ccccc");
  EXPECT_FALSE(Form->Doc().OnLexivetWord);
}

TEST_F(KitSpellTest, RightClickOnAMarkedWordOffersSuggestionsAndTheChoiceReplacesIt) {
  Form->Load("the quikc fox and the bron dog");
  std::vector<int> hostClicks;
  Edit().OnMouseDownRight = [&](TObject*, TMouseButton, TShiftState, int, int, int pos, int, std::string&,
                                TAttr&) { hostClicks.push_back(pos); };
  Spell.SetLiveControl(&Edit());
  EXPECT_EQ(MarksOf(4, 5), "mmmmm");
  EXPECT_EQ(MarksOf(22, 4), "mmmm");

  RightPress(6);
  spelltest::PostKey(Application.Handle(), VK_DOWN);
  spelltest::PostKey(Application.Handle(), VK_RETURN);
  wintest::Pump();
  EXPECT_EQ(Text(), "the quick fox and the bron dog");
  EXPECT_EQ(Edit().GetSelLength(), 0);

  // An unmarked word belongs to the host's own handler, which comes back when live spelling stops.
  RightPress(1);
  wintest::Pump();
  EXPECT_EQ(hostClicks, std::vector<int>{0});
  Spell.SetLiveSpellingOptions(false);
  Spell.SetLiveSpelling(false);
  RightPress(22);
  wintest::Pump();
  EXPECT_EQ(hostClicks, (std::vector<int>{0, 22}));
}

TEST_F(KitSpellTest, AutoCorrectWhileTypingAndTheHostsHandlerStillRuns) {
  Form->Load("^");
  int hostCalls = 0;
  Edit().AfterCompleteWordEvent = [&](TObject*, char&) { ++hostCalls; };
  Spell.ConfigData().EnsureLoaded();
  ASSERT_NE(Spell.ActiveCustomDictionary(), nullptr);
  Spell.ActiveCustomDictionary()->AddAutoCorrect("teh", "the");
  Spell.SetLiveControl(&Edit());
  ASSERT_TRUE(Spell.LiveCorrectRunning());
  Edit().SetFocus();
  wintest::TypeText("teh cat ");
  wintest::Pump();
  EXPECT_EQ(Text(), "the cat ");
  EXPECT_EQ(hostCalls, 2);
  Spell.SetLiveSpellingOptions(false);
  Spell.SetLiveCorrect(false);
  wintest::TypeText("teh ");
  wintest::Pump();
  EXPECT_EQ(Text(), "the cat teh ");
  EXPECT_EQ(hostCalls, 3) << "the host's handler is back";
}

TEST_F(KitSpellTest, CheckEditorAnswersThroughTheRealDialog) {
  Form->Load("the quikc brown fox jumpd over the lazzy dog and the quikc cat");
  Spell.SetLiveControl(&Edit());
  Steps = {
      {"quikc", [](TSpellDialog& d) { spelltest::PostClick(d.ChangeAllButton->Handle()); }},
      {"jumpd", [](TSpellDialog& d) { spelltest::PostClick(d.IgnoreAllButton->Handle()); }},
      {"lazzy",
       [this](TSpellDialog& d) {
         EXPECT_FALSE(SaveWindowShot(d.Handle(), "kit_spell_dialog").empty());
         // The editor shows the word selected while the dialog waits.
         EXPECT_EQ(Edit().GetSelStart(), 35);
         EXPECT_EQ(Edit().GetSelLength(), 5);
         EXPECT_FALSE(SaveWindowShot(Form->Form().Handle(), "kit_spell_checked_word").empty());
         spelltest::PostClick(d.IgnoreButton->Handle());
       }},
  };
  Check(TVerbaSpell3Base::cmWholeText);
  EXPECT_EQ(Text(), "the quick brown fox jumpd over the lazzy dog and the quick cat");
  EXPECT_FALSE(Spell.CheckCancelled);
  EXPECT_EQ(MarksOf(4, 5), "ccccc");
  EXPECT_EQ(MarksOf(20, 5), "ccccc") << "ignored everywhere";
  EXPECT_EQ(MarksOf(35, 5), "ccccc");
  EXPECT_EQ(EndMessages, 1);
}

// Thirty paragraphs of 14 positions, of which the window shows a few, with misspelled words far
// down; a caret may stand in paragraph 20.
std::string LongTextWithStops(bool caretInParagraph20) {
  std::string text;
  for (int i = 0; i < 30; ++i) {
    text += i == 12 ? "the quikc dog" : i == 27 ? "the lazzy cat" : "the brown fox";
    if (i == 20 && caretInParagraph20) text.insert(text.size() - 9, "^");
    text += i < 29 ? "/" : "";
  }
  return text;
}
constexpr int kParagraphPositions = 14;

// The editor shows a vertical bar, which follows the view.
void ShowVertBar(TWPCustomRtfEdit& edit) {
  edit.SetScrollBars(ssVertical);
  wintest::Pump();
}

// The window shows the text scrolled down to the line of a position: the thumb at the view's
// offset and the line inside the window.
void ExpectViewShows(TWPCustomRtfEdit& edit, int position, const std::string& when) {
  TWPRTFTextInput& doc = edit.Document();
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_POS;
  ASSERT_TRUE(GetScrollInfo(edit.Handle(), SB_VERT, &info)) << when;
  EXPECT_GT(doc.YOffset, 0) << when;
  // A view scrolled past the last full window shows the thumb at the bar's end.
  const auto& bar = edit.VertBar();
  EXPECT_EQ(info.nPos, std::min(doc.YOffset >> bar.Shift, bar.Range)) << when << ": the thumb shows the view";
  const TLine& line = *edit.TextAccess().Positions().PlaceAt(position).Line;
  EXPECT_GE(line.Y, doc.YOffset) << when;
  EXPECT_LE(line.Y + line.Height, doc.YOffset + doc.HeightTW()) << when;
}

TEST_F(KitSpellTest, EachStopTheDialogShowsIsInViewAndPainted) {
  Form->Load(LongTextWithStops(false));
  ShowVertBar(Edit());
  const auto expectShown = [this](const std::string& word, int start, const char* shot) {
    return [=, this](TSpellDialog& d) {
      EXPECT_EQ(Edit().GetSelStart(), start) << word;
      EXPECT_EQ(Edit().GetSelLength(), 5) << word;
      ExpectViewShows(Edit(), start, word);
      EXPECT_FALSE(GetUpdateRect(Edit().Handle(), nullptr, FALSE)) << word << ": nothing is left to paint";
      EXPECT_FALSE(SaveWindowShot(Form->Form().Handle(), shot).empty());
      spelltest::PostClick(d.IgnoreButton->Handle());
    };
  };
  Steps = {{"quikc", expectShown("quikc", 12 * kParagraphPositions + 4, "kit_spell_stop_down_the_text")},
           {"lazzy", expectShown("lazzy", 27 * kParagraphPositions + 4, "kit_spell_stop_near_the_end")}};
  Check(TVerbaSpell3Base::cmWholeText);
  EXPECT_FALSE(Spell.CheckCancelled);
}

// A check that answers its stops without waiting paints nothing on its way; whoever started it
// finds the window showing where the check left the text as soon as CheckEditor returns, before
// any message runs: at the last stop, or back at the caret the check started from.
TEST_F(KitSpellTest, ACheckAnsweredWithoutWaitingShowsWhereItEndedOnReturn) {
  const struct {
    TSpellEndPosition End;
    bool CaretInParagraph20;
    int Shown;
  } cases[] = {
      {TSpellEndPosition::epNoModify, false, 27 * kParagraphPositions + 4},
      {TSpellEndPosition::epOriginal, true, 20 * kParagraphPositions + 4},
  };
  Spell.UIType = TSpellUI::suiSilent;
  std::vector<std::string> stops;
  Spell.OnPromptWord = [&](TObject*, const std::string& word, bool) {
    stops.push_back(word);
    Spell.Ignore();
  };
  for (const auto& c : cases) {
    const std::string when = "ending at " + std::to_string(c.Shown);
    Form->Load(LongTextWithStops(c.CaretInParagraph20));
    ShowVertBar(Edit());
    Spell.EndCursorPosition = c.End;
    stops.clear();
    Spell.CheckEditor(&Edit(), TVerbaSpell3Base::cmWholeText);
    EXPECT_EQ(stops, (std::vector<std::string>{"quikc", "lazzy"})) << when;
    ExpectViewShows(Edit(), c.Shown, when);
    EXPECT_TRUE(GetUpdateRect(Edit().Handle(), nullptr, FALSE)) << when << ": the window is to paint";
    wintest::Pump();
  }
  EXPECT_EQ(Edit().GetSelLength(), 0) << "back at the caret";
  EXPECT_EQ(Edit().TextAccess().GetCaretPosition(), 20 * kParagraphPositions + 4);
  EXPECT_FALSE(SaveWindowShot(Form->Form().Handle(), "kit_spell_silent_check_end").empty());
}

// Where the engines place their dialogs and menus: over the editor, and over the selected word as
// the window shows it highlighted.
TEST_F(KitSpellTest, TheParserFindsTheEditorAndTheSelectedWordOnTheScreen) {
  Form->Load("the quikc fox/and the lazzy dog");
  TWPKitControlParser parser;
  parser.AttachTo(static_cast<TComponent*>(&Edit()));
  TScreenRect r{};
  parser.SelectionScreenRect(r);
  EXPECT_EQ(r.Left, -1) << "no selection";

  parser.ControlScreenRect(r);
  RECT window{};
  GetWindowRect(Edit().Handle(), &window);
  EXPECT_EQ(r, (TScreenRect{window.left, window.top, window.right, window.bottom}));

  Edit().SetSelection(22, 5);
  Edit().Invalidate();
  wintest::Pump();
  parser.SelectionScreenRect(r);
  POINT topLeft{r.Left, r.Top}, bottomRight{r.Right, r.Bottom};
  ScreenToClient(Edit().Handle(), &topLeft);
  ScreenToClient(Edit().Handle(), &bottomRight);
  const int area = (bottomRight.x - topLeft.x) * (bottomRight.y - topLeft.y);
  ASSERT_GT(area, 0);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_GT(PixelsOf(highlight, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y) * 10, area * 6)
      << "the rectangle lies over the highlighted word";
  EXPECT_EQ(PixelsOf(highlight, bottomRight.x + 2, topLeft.y, bottomRight.x + 6, bottomRight.y), 0)
      << "and ends where the highlight ends";
  EXPECT_EQ(PixelsOf(highlight, topLeft.x - 6, topLeft.y, topLeft.x - 2, bottomRight.y), 0);
  EXPECT_FALSE(SaveWindowShot(Edit().Handle(), "kit_spell_selection").empty());
}

TEST_F(KitSpellTest, AnEditorFreedWhileTheDialogWaitsEndsTheCheckAsCancelled) {
  Form->Load("the quikc fox and the lazzy dog");
  Steps = {{"quikc", [this](TSpellDialog&) { Form.reset(); }}};
  Check(TVerbaSpell3Base::cmWholeText);
  EXPECT_TRUE(Spell.CheckCancelled);
  EXPECT_FALSE(Spell.Checking());
  EXPECT_EQ(Spell.SpellDialogForm, nullptr);
}

// The thesaurus component of the programs looks up the word at the editor's caret through the
// parser, shows its dialog below the word and writes the chosen word over it.
class TKitThesaurus : public TWPKitThesaurus {
 public:
  using TWPKitThesaurus::TWPKitThesaurus;
  TThesDialog& Dialog() const { return *dynamic_cast<TThesDialog*>(DialogForm); }
};

TEST_F(KitSpellTest, TheThesaurusReplacesTheWordAtTheCaret) {
  Form->Load("I am so hap^py today");
  TKitThesaurus thesaurus;
  thesaurus.SetFilename(KESTO_DATA_DIR "/Thesaurus.adt");
  std::string chosen;
  wintest::WhenIdle([&] {
    TThesDialog& d = thesaurus.Dialog();
    POINT word{0, 0};
    ClientToScreen(Edit().Handle(), &word);
    EXPECT_GT(d.Top(), word.y) << "the dialog stands below the word";
    mouse::ClickRow(*d.WordList, 0);
    chosen = d.ReplaceEdit->Text();
    mouse::Click(*d.ReplaceButton);
  });
  TWPKitControlParser parser;
  parser.AttachTo(static_cast<TComponent*>(&Edit()));
  EXPECT_TRUE(thesaurus.LookupParser(&parser));
  wintest::Pump();
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(Text(), "I am so " + chosen + " today");
}

}  // namespace
