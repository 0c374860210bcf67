// The word tools the hot keys, the tray icon's clicks and the tray menu start. While one runs the tray icon
// is busy, so a second start meanwhile is dropped. The reference data are loaded on first use and let go
// after the stay-resident minutes, whatever the look-up did.
#include <optional>
#include <string>

#include "apps/editor/data_managed_definitions.h"
#include "apps/editor/data_managed_thesaurus.h"
#include "apps/editor/managed_reference_modules.h"
#include "apps/tray/frm_vantry.h"
#include "apps/tray/selected_word.h"
#include "apps/tray/tray_busy_guard.h"
#include "apps/tray/zeph_spell.h"
#include "base/ansi_string.h"
#include "common/file_not_found.h"
#include "common/win/app_dir.h"
#include "common/win/clipboard_hand_off.h"
#include "common/win/front_control.h"
#include "reference/win/word_lens.h"
#include "richtext/engine_bridge/win/wp_kit_thesaurus.h"
#include "win/application.h"
#include "win/clipboard.h"
#include "win/shell.h"

namespace {

constexpr char ThesaurusFile[] = "Thesaurus.adt";
constexpr char DefinitionsFile[] = "Definitions.kdd";
constexpr char EditorProgram[] = "KestoEditor.exe";
// A longer text is no word to define; the window then opens with an empty look-up.
constexpr std::size_t MaxDefinitionWord = 50;

// The word the user chose in the thesaurus dialog for `word`; nothing when the dialog was closed without one.
std::optional<std::string> ChooseSynonym(TManagedThesaurus& holder, const std::string& word) {
  const TManagedUse use(holder);
  TWPKitThesaurus& thesaurus = *use.Module().Thesaurus;
  std::string replacement;
  thesaurus.LookupWord(word, replacement);
  if (thesaurus.ResultWord.empty()) return std::nullopt;
  return thesaurus.ResultWord;
}

// The entry the user chose in the definitions window for `word`; nothing when it was cancelled.
std::optional<std::string> ChooseDefinition(TManagedDefinitions& holder, const std::string& word) {
  const TManagedUse use(holder);
  TWordLens& lens = *use.Module().WordLens1;
  lens.LookupWord = word.size() <= MaxDefinitionWord ? word : std::string();
  lens.SetDatabaseFile(AppDir() + DefinitionsFile);
  if (!lens.Execute()) return std::nullopt;
  return lens.GetResult();
}

}  // namespace

void TfrmVantry::RunAction(TVantryAction action) {
  switch (action) {
    case vaSpellApp:
      SpellAppAction();
      break;
    case vaSpellAppAll:
      SpellAppAllAction();
      break;
    case vaThesApp:
      ThesAppAction();
      break;
    case vaEditor:
      StartEditor();
      break;
    case vaSpellClip:
      SpellClipboard();
      break;
    case vaThesClip:
      ThesClipboard();
      break;
    case vaDefClip:
      DefinitionsClipboard();
      break;
    case vaDefApp:
      DefAppAction();
      break;
    case vaInstantSpell:
      InstantSpellAction();
      break;
  }
}

void TfrmVantry::HotKeyAction(LPARAM index) {
  if (!SysTrayIcon95->AutoPopup) return;
  for (const TVantryActionEntry& entry : VantryActions()) {
    if (HotKeyId(entry.Action) == index) {
      RunAction(entry.Action);
      return;
    }
  }
}

void TfrmVantry::TrayClicked(bool twice) {
  // A window minimised into the tray (the options window, which keeps the menu off while it is open)
  // comes back with a click, as from a task-bar button.
  if (Application.Minimized()) {
    Application.Restore();
    return;
  }
  if (SysTrayIcon95->State() == tsAnimated || !SysTrayIcon95->AutoPopup) return;
  RunMouseAction(twice ? Settings_.DoubleClick : Settings_.SingleClick);
}

void TfrmVantry::RunMouseAction(TmoTypes type) {
  switch (type) {
    case moLexivetClipBoard:
      RunAction(vaSpellClip);
      break;
    case moThesaurusClipBoard:
      RunAction(vaThesClip);
      break;
    case moDefinitionsClipBoard:
      RunAction(vaDefClip);
      break;
    case moOpenEditor:
      RunAction(vaEditor);
      break;
    case moOpenInstantSpell:
      RunAction(vaInstantSpell);
      break;
    case moLexivetConfiguration:
      OpenLibraryDialog(&TZephSpell::LexivetSetup);
      break;
    case moOpenPreferences:
      ShowOptions();
      break;
    case moNoAction:
      break;
  }
}

void TfrmVantry::ThesClipboard() {
  if (SysTrayIcon95->State() == tsAnimated) return;
  CheckAppDirFile(ThesaurusFile);
  const TTrayBusy busy(*SysTrayIcon95);
  const std::optional<std::string> chosen =
      ChooseSynonym(*ManagedThesaurus_, std::string(Trim(Clipboard().AsText())));
  if (chosen) Clipboard().SetAsText(*chosen);
}

void TfrmVantry::ThesAppAction() {
  if (SysTrayIcon95->State() == tsAnimated) return;
  CheckAppDirFile(ThesaurusFile);
  ReplaceSelectionInFront(
      [this](const std::string& word) { return ChooseSynonym(*ManagedThesaurus_, word); });
}

void TfrmVantry::DefinitionsClipboard() {
  if (SysTrayIcon95->State() == tsAnimated) return;
  const TTrayBusy busy(*SysTrayIcon95);
  CheckAppDirFile(DefinitionsFile);
  const std::optional<std::string> chosen = ChooseDefinition(*ManagedDefinitions_, Clipboard().AsText());
  if (chosen) Clipboard().SetAsText(*chosen);
}

void TfrmVantry::DefAppAction() {
  if (SysTrayIcon95->State() == tsAnimated) return;
  CheckAppDirFile(DefinitionsFile);
  ReplaceSelectionInFront(
      [this](const std::string& word) { return ChooseDefinition(*ManagedDefinitions_, word); });
}

// The selection goes out through the clipboard and the chosen word comes back the same way, with the
// blanks selected around the word kept; the clipboard gets back everything it held. Nothing selected
// looks up nothing and pastes nothing: some controls copy an empty selection as empty text, which is no
// word either.
void TfrmVantry::ReplaceSelectionInFront(const TWordChooser& choose) {
  const TFrontControl front;
  if (front.Control() == nullptr) return;
  TClipboardHandOff handOff;
  const std::optional<std::string> copied = handOff.Copy([&] { front.Send(WM_COPY); });
  if (!copied) return;
  const TSelectedWord selected = SplitSelection(*copied);
  if (selected.Word.empty()) return;
  const TTrayBusy busy(*SysTrayIcon95);
  const std::optional<std::string> chosen = choose(selected.Word);
  if (chosen && !chosen->empty()) handOff.PasteBack(selected.Around(*chosen), [&] { front.Send(WM_PASTE); });
}

void TfrmVantry::StartEditor() {
  CheckAppDirFile(EditorProgram);
  if (!ShellOpen("", AppDir() + EditorProgram, "", "", SW_SHOWNORMAL)) throw EEditorError();
}
