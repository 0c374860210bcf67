#include "apps/spelllib/data_spell.h"

#include <memory>

#include "apps/spelllib/com_resident_reference.h"
#include "apps/spelllib/library_call.h"
#include "apps/spelllib/library_dictionaries.h"
#include "base/string_list.h"
#include "spell/win/win_spell_platform.h"
#include "win/application.h"
#include "win/com/com_server.h"

namespace {

std::unique_ptr<TDataSpell>& Instance() {
  static std::unique_ptr<TDataSpell> instance;
  return instance;
}

// Nothing of the data module outlives it, so it may go whenever no call is using it.
bool ReleaseIdleDataSpell() {
  if (LibraryCallRunning()) return false;
  Instance().reset();
  return true;
}

[[maybe_unused]] const bool IdleReleaseSet = [] {
  ComServer().OnIdle = &ReleaseIdleDataSpell;
  return true;
}();

bool& DataSpellResidentFlag() {
  static bool held = false;
  return held;
}

void SetList(TStringList& list, std::initializer_list<const char*> items) {
  for (const char* item : items) list.Add(item);
}

}  // namespace

TDataSpell::TDataSpell(TComponent* owner) : TDataModule(owner) {
  SetName("DataSpell");
  WPVerbaSpell = new TWPKitVerbaSpell(this);
  siLangDispatcher1 = new TLangDispatcher(this);
  StayResidentTimer = new TTimer(this);
  StayResidentTimer->SetEnabled(false);
  StayResidentTimer->SetInterval(0);
  StayResidentTimer->SetOnTimer([this](TObject* sender) { StayResidentTimerTimer(sender); });
  SetUpSpelling();
  OwnSettings_ = TLexivetSpellSettings::Capture(*WPVerbaSpell);
}

TDataSpell::~TDataSpell() {
  ResidentReference().Release();
}

void TDataSpell::StayResidentTimerTimer(TObject*) {
  StayResidentTimer->SetInterval(0);
  StayResidentTimer->SetEnabled(false);
  ResidentReference().Release();
}

void TDataSpell::SetUpSpelling() {
  using O = TSpellOption;
  TWPKitVerbaSpell& s = *WPVerbaSpell;
  s.Platform = &WinSpellPlatform();
  s.SetConfigRegistryKey("Software\\Quillmere\\ZephSpell");
  s.SetConfigID("Default");
  s.SetConfigFilename("%AppDir%\\Spell.cfg");
  s.SetConfigStorage(TConfigStorage::csRegistry);
  TStringList folders;
  ListLibraryDictionaryFolders(folders);
  s.SetConfigDictionaryDir(folders);
  s.ConfigAvailableOptions = {O::soLiveSpelling, O::soLiveCorrect, O::soUpcase, O::soNumbers,
                              O::soHTML,         O::soInternet,    O::soQuoted, O::soAbbreviations,
                              O::soPrimaryOnly,  O::soRepeated};
  s.ConfigUseMSWordCustom = true;
  TStringList main;
  SetList(main, {"american.adm"});
  s.SetConfigDefaultMain(main);
  TStringList custom;
  SetList(custom, {"default.adu", "autocorrect.adu"});
  s.SetConfigDefaultCustom(custom);
  s.ConfigDefaultActiveCustom = "default.adu";
  s.ConfigDefaultOptions = {O::soLiveSpelling, O::soLiveCorrect, O::soUpcase,  O::soNumbers,
                            O::soHTML,         O::soInternet,    O::soRepeated};
  s.ConfigDefaultUseMSWordCustom = false;
  s.SetLiveSpelling(true);
  s.SetLiveCorrect(true);
  s.SetQuoteChars(">");
  s.DialogInitialPos = TSpellDialogInitialPos::ipLastUserPos;
  s.DialogSelectionAvoid = TSpellDialogAvoidPos::saAvoid;
  s.DialogShowImmediate = false;
  s.DialogShowModal = false;
  s.EndMessage = TSpellEndMessage::emExceptCancel;
  s.EndCursorPosition = TSpellEndPosition::epOriginal;
  s.EndMessageWordCount = true;
  s.MaxUndo = -1;
  s.MaxSuggestions = -1;
  s.SetKeepDictionariesActive(false);
  s.SynchronousCheck = true;
  s.UseHourglassCursor = true;
  s.CommandsVisible = AllSpellDialogCommands;
  s.CommandsEnabled = AllSpellDialogCommands;
  s.PhoneticSuggestions = true;
  s.SetPhoneticMaxDistance(4);
  s.SetPhoneticDivisor(2);
  s.SetPhoneticDepth(2);
  s.MappingAutoReplace = true;
  s.UILanguage = TSpellLanguageType::ltEnglish;
  s.UIType = TSpellUI::suiDialog;
  s.UseExcludeWords = true;
  s.UseAutoCorrectFirst = false;
  s.LiveMenuOptions = TWPKitVerbaSpell::DefaultLiveMenuOptions;
  s.SetLiveSpellingOptions(true);
  s.OnCompleteCheck = [this](TObject*) {
    StatusText = WPVerbaSpell->CheckCancelled ? StatusCancelled : StatusComplete;
  };
}

void TDataSpell::RestoreOwnSettings() {
  OwnSettings_.RestoreTo(*WPVerbaSpell);
}

TDataSpell& DataSpell() {
  if (!Instance()) Instance() = std::make_unique<TDataSpell>(nullptr);
  return *Instance();
}

bool DataSpellExists() {
  return Instance() != nullptr;
}

void FreeDataSpell() {
  Instance().reset();
}

void LetCheckDialogGo() {
  // The host's loop is outside the library: a quit message met here ends this pass and is posted
  // again for that loop, and the library is not left marked as ending.
  const TApplication::TLoopScope loop(Application);
  try {
    Application.ProcessMessages();
  } catch (...) {
    // What a queued message of the host raises is the host's; the check is over.
  }
}

bool DataSpellHeldResident() {
  return DataSpellResidentFlag();
}

void SetDataSpellHeldResident(bool held) {
  DataSpellResidentFlag() = held;
}
