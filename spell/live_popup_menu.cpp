#include "spell/live_popup_menu.h"

#include "base/scoped_value.h"
#include "base/string_list.h"
#include "common/parsing_engine.h"
#include "spell/verba_spell3_base.h"

namespace {

TLiveMenuItem Entry(std::string Caption, std::int32_t Tag, bool Enabled = true,
                    std::vector<TLiveMenuItem> Items = {}) {
  return {std::move(Caption), Tag, Enabled, false, std::move(Items)};
}

TLiveMenuItem Line() {
  return Entry("-", lcNone);
}

std::vector<TLiveMenuItem> SuggestionItems(const std::vector<std::string>& Suggestions, std::int32_t Tag) {
  std::vector<TLiveMenuItem> items;
  items.reserve(Suggestions.size());
  for (const std::string& suggestion : Suggestions) items.push_back({suggestion, Tag, true, true, {}});
  return items;
}

std::string LookupForm(std::string word) {
  ToLookupForm(word);
  return word;
}

}  // namespace

std::vector<TLiveMenuItem> BuildLiveMenu(TVerbaSpell3Base& Spell, TSpellPopupOptions Options,
                                         const std::vector<std::string>& Suggestions) {
  const bool hasCustom = Spell.ActiveCustomDictionary() != nullptr;
  std::vector<TLiveMenuItem> menu;
  if (Options.Has(TSpellPopupOption::spReplace)) {
    menu = SuggestionItems(Suggestions, lcReplace);
    if (Suggestions.empty()) menu.push_back(Entry(Spell.GetString(stNoSuggestions), lcNone, false));
    menu.push_back(Line());
  }
  if (Options.Has(TSpellPopupOption::spIgnore))
    menu.push_back(Entry(Spell.GetString(stMenuIgnore), lcIgnore));
  if (Options.Has(TSpellPopupOption::spIgnoreAll))
    menu.push_back(Entry(Spell.GetString(stMenuIgnoreAll), lcIgnoreAll));
  if (Options.Has(TSpellPopupOption::spAdd))
    menu.push_back(Entry(Spell.GetString(stMenuAdd), lcAdd, hasCustom));
  menu.push_back(Line());
  if (Options.Has(TSpellPopupOption::spChangeAll) && !Suggestions.empty())
    menu.push_back(
        Entry(Spell.GetString(stMenuChangeAll), lcNone, true, SuggestionItems(Suggestions, lcChangeAll)));
  if (Options.Has(TSpellPopupOption::spAutoCorrect) && !Suggestions.empty() && hasCustom) {
    menu.push_back(
        Entry(Spell.GetString(stMenuAutoCorrect), lcNone, true, SuggestionItems(Suggestions, lcAutoCorrect)));
  }
  if (Options.Has(TSpellPopupOption::spDialog))
    menu.push_back(Entry(Spell.GetString(stMenuSpelling), lcDialog));
  return menu;
}

std::int32_t RunLivePopupMenu(TVerbaSpell3Base& Spell, TLiveMenuPresenter& Presenter, bool& Busy,
                              TComponent* Owner, TSpellPopupOptions Options, std::int32_t X, std::int32_t Y,
                              std::string& Word) {
  if (Word.empty() || Busy) return lcNone;
  TScopedValue<bool> busy(Busy, true);
  Spell.ConfigData().EnsureLoaded();
  std::vector<std::string> suggestions;
  // Suggestions serve the replace entries and both submenus, so without spReplace there are none.
  if (Options.Has(TSpellPopupOption::spReplace)) {
    TStringList list;
    Spell.BuildSuggestions(Word, LiveMenuSuggestions, list);
    for (int i = 0; i < list.Count(); ++i) suggestions.push_back(list.Get(i));
  }
  const std::vector<TLiveMenuItem> menu = BuildLiveMenu(Spell, Options, suggestions);
  const TLiveMenuItem* chosen = Presenter.Popup(Owner, menu, X, Y);
  if (chosen == nullptr) return lcNone;
  TCustomDictionary* custom = Spell.ActiveCustomDictionary();
  const std::string word = LookupForm(Word);
  switch (chosen->Tag) {
    case lcAutoCorrect:
      if (custom == nullptr) return lcNone;
      custom->AddAutoCorrect(word, chosen->Caption);
      Word = chosen->Caption;
      return lcAutoCorrect;
    case lcChangeAll:
      Spell.SessionDictionary().AddAutoCorrect(word, chosen->Caption);
      Word = chosen->Caption;
      return lcChangeAll;
    case lcAdd:
      if (custom == nullptr) return lcNone;
      custom->AddIgnore(word);
      return lcAdd;
    case lcIgnoreAll:
      Spell.SessionDictionary().AddIgnore(word);
      return lcIgnoreAll;
    case lcReplace:
      Word = chosen->Caption;
      return lcReplace;
    case lcDialog:
    case lcIgnore:
      return chosen->Tag;
    default:
      return lcNone;
  }
}
