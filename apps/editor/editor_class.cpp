#include "apps/editor/editor_class.h"

#include "base/class_registry.h"
#include "base/file_name.h"
#include "win/page_control.h"

namespace {

bool EditorCreated = false;

// Registered so the editor's windows carry the class's name, which other programs and tests find.
[[maybe_unused]] const bool EditorClassRegistered = [] {
  TClassRegistry::Global().RegisterOnce<TEditorClass>("TEditorClass");
  return true;
}();

}  // namespace

TEditorClassLiveSpell::TEditorClassLiveSpell(TComponent* owner, const TWPKitVerbaSpell& configuration)
    : TWPKitVerbaSpell(owner) {
  CopyConfiguration(configuration);
}

void TEditorClassLiveSpell::CopyConfiguration(const TWPKitVerbaSpell& from) {
  SetConfigStorage(from.ConfigStorage());
  SetConfigID(from.ConfigID());
  SetConfigFilename(from.ConfigFilename());
  SetConfigRegistryKey(from.ConfigRegistryKey());
  SetConfigDictionaryDir(from.ConfigDictionaryDir());
  ConfigAvailableOptions = from.ConfigAvailableOptions;
  ConfigUseMSWordCustom = from.ConfigUseMSWordCustom;
  SetConfigDefaultMain(from.ConfigDefaultMain());
  ConfigDefaultActiveCustom = from.ConfigDefaultActiveCustom;
  ConfigDefaultOptions = from.ConfigDefaultOptions;
  ConfigDefaultUseMSWordCustom = from.ConfigDefaultUseMSWordCustom;
  SetQuoteChars(from.QuoteChars());
  DialogInitialPos = from.DialogInitialPos;
  DialogSelectionAvoid = from.DialogSelectionAvoid;
  DialogShowImmediate = from.DialogShowImmediate;
  DialogShowModal = from.DialogShowModal;
  EndMessage = from.EndMessage;
  EndCursorPosition = from.EndCursorPosition;
  EndMessageWordCount = from.EndMessageWordCount;
  MaxUndo = from.MaxUndo;
  MaxSuggestions = from.MaxSuggestions;
  SetKeepDictionariesActive(from.KeepDictionariesActive());
  SynchronousCheck = from.SynchronousCheck;
  UseHourglassCursor = from.UseHourglassCursor;
  CommandsVisible = from.CommandsVisible;
  CommandsEnabled = from.CommandsEnabled;
  PhoneticSuggestions = from.PhoneticSuggestions;
  SetPhoneticMaxDistance(from.GetPhoneticMaxDistance());
  SetPhoneticDivisor(from.GetPhoneticDivisor());
  SetPhoneticDepth(from.GetPhoneticDepth());
  UILanguage = from.UILanguage;
  UIType = from.UIType;
  UseExcludeWords = from.UseExcludeWords;
  SetLiveSpelling(from.LiveSpelling());
  SetLiveCorrect(from.LiveCorrect());
}

TEditorClass::TEditorClass(TComponent* owner) : TWPRichText(owner) {
  EditorCreated = true;
}

TEditorClass::~TEditorClass() {
  delete LiveSpell;
  LiveSpell = nullptr;
}

void TEditorClass::CreateLiveSpell(const TWPKitVerbaSpell& configuration) {
  LiveSpell = new TEditorClassLiveSpell(this, configuration);
  LiveSpell->SetLiveControl(this);
}

void TEditorClass::SyncLiveSpell(const TWPKitVerbaSpell& configuration) {
  if (LiveSpell == nullptr) return;
  LiveSpell->SetLiveControl(this);
  LiveSpell->CopyConfiguration(configuration);
}

bool TEditorClass::AnyCreated() {
  return EditorCreated;
}

void TEditorClass::SetModified() {
  Modified = true;
  if (OnChange) OnChange(this);
}

void TEditorClass::SetFileName(const std::string& path) {
  FileName = path;
  SetTabCaption(ExtractFileName(path));
}

void TEditorClass::SetTabCaption(const std::string& text) {
  TabCaption = text;
  if (auto* sheet = dynamic_cast<TTabSheet*>(Parent())) sheet->SetCaption(text);
}
