#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "spell/spell_types.h"

class TComponent;
class TVerbaSpell3Base;

// What the user chose in the menu of suggestions shown while typing.
constexpr std::int32_t lcNone = 0;
constexpr std::int32_t lcDialog = 1;
constexpr std::int32_t lcAutoCorrect = 2;
constexpr std::int32_t lcChangeAll = 3;
constexpr std::int32_t lcAdd = 4;
constexpr std::int32_t lcIgnoreAll = 5;
constexpr std::int32_t lcIgnore = 6;
constexpr std::int32_t lcReplace = 7;

// The most suggestions the menu offers.
constexpr std::int32_t LiveMenuSuggestions = 5;

// One entry of the menu: an action, a suggestion, a separator (caption "-") or a submenu.
struct TLiveMenuItem {
  std::string Caption;
  std::int32_t Tag = lcNone;
  bool Enabled = true;
  // A suggestion: shown exactly as spelled, since its caption becomes the user's text. A "&" in it
  // is a character, never an accelerator mark.
  bool Literal = false;
  std::vector<TLiveMenuItem> Items;

  bool IsLine() const { return Caption == "-"; }
};

// Shows the menu on the platform's screen and reports the entry the user chose.
class TLiveMenuPresenter {
 public:
  virtual ~TLiveMenuPresenter() = default;
  // Shows Items at the screen point (X, Y) and answers the chosen entry, or none when the user
  // dismissed the menu. Owner is the control the menu belongs to.
  virtual const TLiveMenuItem* Popup(TComponent* Owner, const std::vector<TLiveMenuItem>& Items,
                                     std::int32_t X, std::int32_t Y) = 0;
};

// The entries for a word with these suggestions, by Options (one bit per kind of entry).
std::vector<TLiveMenuItem> BuildLiveMenu(TVerbaSpell3Base& Spell, TSpellPopupOptions Options,
                                         const std::vector<std::string>& Suggestions);

// Shows the menu of suggestions and actions for Word and carries out what the dictionaries must
// learn from the choice; the text itself is the caller's to change. Answers the choice (lc...):
// for lcAutoCorrect, lcChangeAll and lcReplace, Word then holds the replacement. Answers lcNone
// for an empty word, while Busy (a menu already open), or when the choice needs an active custom
// dictionary that is not open. Busy is set for the duration of the call.
std::int32_t RunLivePopupMenu(TVerbaSpell3Base& Spell, TLiveMenuPresenter& Presenter, bool& Busy,
                              TComponent* Owner, TSpellPopupOptions Options, std::int32_t X, std::int32_t Y,
                              std::string& Word);
