#include "common/win/win_api_control_parser.h"
#include "spell/live_verba_spell_base.h"
#include "spell/win/live_menu_popup.h"
#include "tests/spell/win/spell_dialog_fixture.h"
#include "win/edit.h"
#include "win/window_hook.h"

namespace {

// Keys for the menu's own loop, queued before the menu opens: the menu reads them as the user's.
void QueueMenuKeys(std::initializer_list<WORD> keys) {
  for (WORD key : keys) spelltest::PostKey(Application.Handle(), key);
}

TEST(LiveMenuPopup, ChosenSuggestionComesBackExactlyAsOfferedAmpersandIncluded) {
  const std::vector<TLiveMenuItem> items = {
      {"AT&T", lcReplace, true, true, {}},
      {"-", lcNone, true, false, {}},
      {"(no suggestions)", lcNone, false, false, {}},
      {"I&gnore", lcIgnore, true, false, {}},
  };
  TWinLiveMenuPresenter presenter;
  QueueMenuKeys({VK_DOWN, VK_RETURN});
  const TLiveMenuItem* chosen = presenter.Popup(nullptr, items, 200, 200);
  ASSERT_EQ(chosen, &items[0]);
  EXPECT_EQ(chosen->Caption, "AT&T");

  // Up from the top wraps to the last entry.
  QueueMenuKeys({VK_UP, VK_RETURN});
  chosen = presenter.Popup(nullptr, items, 200, 200);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Tag, lcIgnore);

  QueueMenuKeys({VK_ESCAPE});
  EXPECT_EQ(presenter.Popup(nullptr, items, 200, 200), nullptr);
}

// A binding of the live features to an edit control of the class library, as an editor binding
// is built: a right click on a word selects it and opens the menu of suggestions below it.
class TLiveEditSpell : public TLiveVerbaSpellBase<TVerbaSpell3> {
 public:
  using TLiveVerbaSpellBase::TLiveVerbaSpellBase;
  ~TLiveEditSpell() override { UpdateLiveSpelling(false); }

  void CheckLiveControl() override { CheckWinControl(*this, Edit()->Handle(), cmSelection); }
  void StartLiveSpelling() override {
    Hook_.Install(Edit()->Handle(), [this](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
      if (message != WM_RBUTTONUP) return false;
      RightClick(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return true;
    });
  }
  void StopLiveSpelling() override {
    if (!ControlGoing()) Hook_.Remove();
  }
  void StartLiveCorrect() override {}
  void StopLiveCorrect() override {}

  TEdit* Edit() const { return static_cast<TEdit*>(LiveControl()); }
  std::vector<std::int32_t> Choices;

 protected:
  void* LiveParserTarget() override { return Edit()->Handle(); }

 private:
  void RightClick(int x, int y) {
    HWND edit = Edit()->Handle();
    const auto at = static_cast<int>(LOWORD(SendMessageA(edit, EM_CHARFROMPOS, 0, MAKELPARAM(x, y))));
    const std::string text = Edit()->Text();
    int start = at, end = at;
    while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
    while (end < static_cast<int>(text.size()) && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    if (start == end) return;
    SendMessageA(edit, EM_SETSEL, start, end);
    std::string word = text.substr(start, end - start);
    TWinAPIControlParser parser;
    const std::int32_t choice = LiveWordMenu(parser, word);
    Choices.push_back(choice);
    if (choice == lcReplace || choice == lcChangeAll || choice == lcAutoCorrect)
      SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(word.c_str()));
  }

  TWindowHook Hook_;
};

TEST_F(SpellDialogTest, RightClickOnAWordOffersItsSuggestionsAndTheChoiceReplacesIt) {
  TLiveEditSpell live;
  live.Platform = &WinSpellPlatform();
  live.SetConfigStorage(TConfigStorage::csFile);
  live.SetConfigFilename(Folder.File("Live.cfg"));
  live.SetConfigDictionaryDir(Spell.ConfigDictionaryDir());
  live.SetConfigDefaultMain(Spell.ConfigDefaultMain());
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  edit->SetBounds(10, 10, 300, 21);
  edit->SetText("the quikc fox");
  live.AttachLiveControl(edit);
  ASSERT_TRUE(live.LiveSpellingRunning());

  const LRESULT position = SendMessageA(edit->Handle(), EM_POSFROMCHAR, 5, 0);
  const POINT word{static_cast<short>(LOWORD(position)) + 2, static_cast<short>(HIWORD(position)) + 2};
  PostMessageA(edit->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(word.x, word.y));
  PostMessageA(edit->Handle(), WM_RBUTTONUP, 0, MAKELPARAM(word.x, word.y));
  QueueMenuKeys({VK_DOWN, VK_RETURN});
  Application.ProcessMessages();
  EXPECT_EQ(live.Choices, (std::vector<std::int32_t>{lcReplace}));
  EXPECT_EQ(edit->Text(), "the quick fox");
}

}  // namespace
