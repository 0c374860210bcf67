#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

// The editions the tray program is built as; each offers some of the word tools. The values are
// the ones the option tables are written against.
enum TTsBuild : std::uint8_t { tsOrle = 0, tsKesto = 1, tsMarn = 2, tsBrask = 3, tsDovi = 4, tsPerl = 5 };

// The edition this program is.
inline constexpr TTsBuild ProgramEdition = tsKesto;

// What an edition may leave out: each action, menu item, options page and click action belongs to
// one of these, or to none when every edition has it.
enum class TVantryFeature : std::uint8_t { Everyone, Spelling, Thesaurus, Editor, Definitions };

// Spelling-only Dovi lacks thesaurus and definitions, thesaurus-only Perl lacks spelling and
// definitions, and Orle, Dovi and Perl come without the editor.
bool EditionOffers(TTsBuild edition, TVantryFeature feature);

// What a click on the tray icon does; the value is what the settings store.
enum TmoTypes : std::uint8_t {
  moNoAction = 0,
  moLexivetClipBoard = 1,
  moThesaurusClipBoard = 2,
  moDefinitionsClipBoard = 3,
  moOpenEditor = 4,
  moOpenInstantSpell = 5,
  moLexivetConfiguration = 6,
  moOpenPreferences = 7,
};
inline constexpr int MouseActionCount = 8;

struct TMouseActionEntry {
  TmoTypes Value;
  std::string_view Caption;
  TVantryFeature Feature;
};
// The click actions as the options window lists them, in value order.
std::span<const TMouseActionEntry> MouseActionEntries();
// A stored click value names an action when it is one of the list's values.
bool IsMouseAction(std::int32_t value);

// The single- and double-click actions a first start stores for the edition.
std::pair<TmoTypes, TmoTypes> DefaultClickActions(TTsBuild edition);

// One entry of the options tree: its caption, the page it shows and whether it hangs below the
// entry before it that is no child.
struct TOptionsTreeEntry {
  std::string_view Caption;
  int Page;
  bool Child;
  TVantryFeature Feature;
};
// In tree order.
std::span<const TOptionsTreeEntry> OptionsTreeEntries();
