#include <algorithm>

#include "common/win/win_api_control_parser.h"
#include "spell/live_verba_spell_base.h"
#include "spell/win/live_menu_popup.h"
#include "tests/spell/win/spell_dialog_fixture.h"
#include "tests/support/win/window_shot.h"
#include "win/edit.h"
#include "win/interface_text.h"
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

// The texts of a menu's entries as the menu holds them, those of its submenus after their entry.
std::vector<std::wstring> MenuTexts(HMENU menu) {
  std::vector<std::wstring> texts;
  for (int entry = 0; entry < GetMenuItemCount(menu); ++entry) {
    wchar_t text[128] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = 128;
    GetMenuItemInfoW(menu, static_cast<UINT>(entry), TRUE, &info);
    texts.emplace_back(text);
    if (info.hSubMenu != nullptr) {
      const std::vector<std::wstring> inner = MenuTexts(info.hSubMenu);
      texts.insert(texts.end(), inner.begin(), inner.end());
    }
  }
  return texts;
}

// Reads the entries of the pop-up menu that opens next from inside its own loop, leaves a picture of
// it and closes it.
class TOpenMenuReader {
 public:
  explicit TOpenMenuReader(std::string shotName) : ShotName_(std::move(shotName)) {
    Notices_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    Hook_.Install(Notices_, [this](UINT message, WPARAM, LPARAM, LRESULT& result) {
      if (message != WM_APP) return false;
      result = 0;
      const HWND menuWindow = FindWindowA("#32768", nullptr);
      if (menuWindow == nullptr || !IsWindowVisible(menuWindow)) {
        PostMessageA(Notices_, WM_APP, 0, 0);  // not open yet
        return true;
      }
      Texts = MenuTexts(reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0)));
      Shot = SaveWindowShot(menuWindow, ShotName_);
      EndMenu();
      return true;
    });
    PostMessageA(Notices_, WM_APP, 0, 0);
  }
  ~TOpenMenuReader() {
    Hook_.Remove();
    DestroyWindow(Notices_);
  }
  TOpenMenuReader(const TOpenMenuReader&) = delete;
  TOpenMenuReader& operator=(const TOpenMenuReader&) = delete;

  bool Shows(const std::wstring& text) const {
    return std::find(Texts.begin(), Texts.end(), text) != Texts.end();
  }

  std::vector<std::wstring> Texts;
  std::string Shot;

 private:
  std::string ShotName_;
  HWND Notices_ = nullptr;
  TWindowHook Hook_;
};

// A program on a Western system whose interface is English sets only the component's language, as the
// library's clients do: the menu's own entries show in the component's language, and the suggestions
// in the letters of the dictionary they come from, whichever language the entries speak.
TEST_F(SpellDialogTest, TheMenuOfSuggestionsShowsTheComponentsLanguageAndTheDictionarysLetters) {
  ASSERT_EQ(InterfaceCodePage(), TCodePage::cpWestern);
  const wintest::TWatchdog watchdog(kWatchdogMs);
  // "мама", "мыла", "раму" in code page 1251.
  SaveMainDictionary(Folder.File("Russian.adm"), "Russian",
                     {"\xEC\xE0\xEC\xE0", "\xEC\xFB\xEB\xE0", "\xF0\xE0\xEC\xF3"}, 0x0419);
  struct Case {
    const char* what;
    TSpellLanguageType language;
    const char* dictionary;
    std::string word;
    std::wstring suggestion;
  };
  const Case cases[] = {
      {"Russian_component", TSpellLanguageType::ltRussian, "Little.adm", "quikc", L"quick"},
      // "рму", one letter short of "раму".
      {"English_component_Russian_words", TSpellLanguageType::ltEnglish, "Russian.adm", "\xF0\xEC\xF3",
       L"\u0440\u0430\u043C\u0443"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVerbaSpell3 spell;
    SetUpAnotherSpell(spell, c.what, c.dictionary);
    spell.UILanguage = c.language;
    const auto entry = [&c](TSpellLanguageString id) {
      return CodePageTextToWide(SpellUIText(id, c.language), LanguageCodePage(c.language));
    };

    TOpenMenuReader reader("spelling_popup_menu_" + std::string(c.what));
    std::string word = c.word;
    EXPECT_EQ(spell.LivePopupMenu(nullptr, TLiveEditSpell::DefaultLiveMenuOptions, 100, 100, word), lcNone);
    ASSERT_FALSE(reader.Texts.empty()) << "the menu was read while open";
    EXPECT_EQ(reader.Texts.front(), c.suggestion);
    for (TSpellLanguageString id : {stMenuIgnore, stMenuIgnoreAll, stMenuChangeAll, stMenuSpelling})
      EXPECT_TRUE(reader.Shows(entry(id))) << "entry " << static_cast<int>(id);
    EXPECT_GE(std::count(reader.Texts.begin(), reader.Texts.end(), c.suggestion), 2)
        << "as a replacement and in the change-all submenu";
    EXPECT_FALSE(reader.Shot.empty());
  }
}

}  // namespace
