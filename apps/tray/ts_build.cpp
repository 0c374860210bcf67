#include "apps/tray/ts_build.h"

#include <array>

namespace {

using enum TVantryFeature;

constexpr std::array<TMouseActionEntry, MouseActionCount> MouseActions = {{
    {moNoAction, "None", Everyone},
    {moLexivetClipBoard, "Spell Check ClipBoard", Spelling},
    {moThesaurusClipBoard, "Thesaurus ClipBoard", Thesaurus},
    {moDefinitionsClipBoard, "Definitions ClipBoard", Definitions},
    {moOpenEditor, "Editor", Editor},
    {moOpenInstantSpell, "Divudur Ezeri", Spelling},
    {moLexivetConfiguration, "Spelling Options", Spelling},
    {moOpenPreferences, "Options", Everyone},
}};

// The quote characters of the last page are a spelling setting.
constexpr std::array<TOptionsTreeEntry, 9> TreeEntries = {{
    {"General", 0, false, Everyone},
    {"Hotkeys", 1, false, Everyone},
    {"Definitions Dictionary", 2, true, Definitions},
    {"Spelling", 3, true, Spelling},
    {"Thesaurus", 4, true, Thesaurus},
    {"Editor", 5, true, Editor},
    {"Divudur Ezeri", 6, true, Spelling},
    {"Mouse Options", 7, false, Everyone},
    {"Character Options", 8, false, Spelling},
}};

}  // namespace

bool EditionOffers(TTsBuild edition, TVantryFeature feature) {
  switch (feature) {
    case Everyone:
      return true;
    case Spelling:
      return edition != tsPerl;
    case Thesaurus:
      return edition != tsDovi;
    case Editor:
      return edition != tsOrle && edition != tsDovi && edition != tsPerl;
    case Definitions:
      return edition != tsDovi && edition != tsPerl;
  }
  return false;
}

std::span<const TMouseActionEntry> MouseActionEntries() {
  return MouseActions;
}

bool IsMouseAction(std::int32_t value) {
  return value >= moNoAction && value <= moOpenPreferences;
}

std::pair<TmoTypes, TmoTypes> DefaultClickActions(TTsBuild edition) {
  switch (edition) {
    case tsDovi:
      return {moLexivetClipBoard, moOpenPreferences};
    case tsPerl:
      return {moThesaurusClipBoard, moOpenPreferences};
    default:
      return {moLexivetClipBoard, moThesaurusClipBoard};
  }
}

std::span<const TOptionsTreeEntry> OptionsTreeEntries() {
  return TreeEntries;
}
