// Spelling through the spell library's COM class: each action makes a new connection, passes the
// program's settings, calls the library and keeps the library loaded for the stay-resident minutes.
#include "apps/tray/frm_vantry.h"
#include "apps/tray/tray_busy_guard.h"
#include "apps/tray/zeph_spell.h"
#include "base/ansi_string.h"
#include "common/file_not_found.h"
#include "common/win/app_dir.h"
#include "win/application.h"
#include "win/clipboard.h"
#include "win/com/ole_error.h"

namespace {

constexpr char LibraryFile[] = "Lexivet.dll";
// Where the spelling engine keeps its configuration, main dictionaries included.
constexpr char SpellingConfigurationKey[] = "\\Software\\Quillmere\\ZephSpell\\Default";

}  // namespace

// One library object at a time: the connection before goes first, so a long session does not gather
// objects; the library keeps itself loaded for the minutes it was asked to.
TZephSpell& TfrmVantry::ConnectZephSpell() {
  CleanUpZephSpell();
  auto client = std::make_unique<TZephSpell>();
  // Comes while the library's call still runs; an error here must not travel back into the library.
  client->OnActionCompleted = [this](const std::string&) {
    Application.Guard([this] {
      if (ZephSpell_) ZephSpell_->StayResident(Settings_.StayResidentMinutes);
    });
  };
  try {
    client->Connect();
  } catch (const EOleSysError& error) {
    if (TZephSpell::LibraryMissing(error.ErrorCode)) throw EFileNotFound(LibraryFile);
    throw;
  }
  ZephSpell_ = std::move(client);
  SetVantryEnvironment();
  return *ZephSpell_;
}

void TfrmVantry::CleanUpZephSpell() {
  ZephSpell_.reset();
}

void TfrmVantry::SetVantryEnvironment() {
  ZephSpell_->SetSilentMode(chkSilentSpellMode->Checked() ? 1 : 0);
  ZephSpell_->SetActiveSpell(chkActiveSpellModeClip->Checked());
}

void TfrmVantry::SpellThroughLibrary(void (TZephSpell::*call)()) {
  CheckMainDictionaries(SpellingConfigurationKey);
  if (SysTrayIcon95->State() == tsAnimated) return;
  const TTrayBusy busy(*SysTrayIcon95);
  (ConnectZephSpell().*call)();
}

void TfrmVantry::SpellAppAction() {
  SpellThroughLibrary(&TZephSpell::SpellApp);
}

void TfrmVantry::SpellAppAllAction() {
  SpellThroughLibrary(&TZephSpell::SpellAppAll);
}

void TfrmVantry::SpellClipboard() {
  if (Trim(Clipboard().AsText()).empty()) throw EClipboardEmpty();
  SpellThroughLibrary(&TZephSpell::SpellClipboard);
}

void TfrmVantry::InstantSpellAction() {
  SpellThroughLibrary(&TZephSpell::InstantSpellExecute);
}

// The library's own dialogs (its options, the custom dictionaries): the menu stays closed meanwhile and
// the connection ends with the dialog, the library staying loaded for the minutes.
void TfrmVantry::OpenLibraryDialog(void (TZephSpell::*dialog)()) {
  const TTrayMenuOff menuOff(*SysTrayIcon95);
  TZephSpell& library = ConnectZephSpell();
  SetForegroundWindow(Handle());
  (library.*dialog)();
  library.StayResident(Settings_.StayResidentMinutes);
  CleanUpZephSpell();
}

// Loads the library at once with the new mode and keeps it loaded, so the next check is quick.
void TfrmVantry::SilentSpellModeClicked() {
  if (LoadingSettings_) return;
  ConnectZephSpell().StayResident(Settings_.StayResidentMinutes);
  CleanUpZephSpell();
}
