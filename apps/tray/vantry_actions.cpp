#include "apps/tray/vantry_actions.h"

namespace {

using enum TVantryFeature;

constexpr std::array<TVantryActionEntry, VantryActionCount> Actions = {{
    {vaSpellApp, "SpellApp", "F7", Spelling},
    {vaSpellAppAll, "SpellAppAll", "F3", Spelling},
    {vaThesApp, "ThesApp", "F8", Thesaurus},
    {vaEditor, "Editor", "F5", Editor},
    {vaSpellClip, "SpellClip", "F10", Spelling},
    {vaThesClip, "ThesClip", "F11", Thesaurus},
    {vaDefClip, "DefClip", "F9", Definitions},
    {vaDefApp, "DefApp", "F6", Definitions},
    {vaInstantSpell, "InstantSpell", "F12", Spelling},
}};

}  // namespace

const std::array<TVantryActionEntry, VantryActionCount>& VantryActions() {
  return Actions;
}

const TVantryActionEntry& VantryActionEntry(TVantryAction action) {
  return Actions[ActionSlot(action)];
}
