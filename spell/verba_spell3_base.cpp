#include "spell/verba_spell3_base.h"

#include <algorithm>

#include "common/path_macros.h"

namespace {

constexpr std::string_view kConfigIDMacro = "%ConfigID%";
constexpr const char* kDefaultMainDictionary = "American.adm";
constexpr const char* kDefaultDictionaryDir = "%AppDir%";

}  // namespace

TVerbaSpell3Base::TVerbaSpell3Base(TComponent* AOwner)
    : TComponent(AOwner),
      ParsingEngine(std::make_unique<TMainParsingEngine>()),
      SuggestionsGenerator(std::make_unique<TSuggestionsGenerator>()),
      PhoneticsMap(std::make_unique<TPhoneticsMap>()),
      SessionDictionary_(std::make_unique<TCustomDictionary>()),
      ConfigData_(std::make_unique<TVerbaConfig>()) {
  BindEngineCallbacks();
  ConfigDictionaryDir_.Add(kDefaultDictionaryDir);
  ConfigDefaultMain_.Add(kDefaultMainDictionary);
  SearchFolders_.Assign(ConfigDictionaryDir_);
  IdleParser_.AttachTo(&IdleText_);
  ConfigData_->SetOwner(this);
}

TVerbaSpell3Base::~TVerbaSpell3Base() {
  // A check waiting further up the stack cannot go on without the component: it ends as cancelled,
  // and the wait returns without touching the component again.
  if (Checking()) StopCheck(true);
  Lifetime_.MarkEnded();
  // In this order, while the events and lists the store reports to still exist: the store saves a
  // modified configuration as it goes.
  SessionDictionary_.reset();
  SuggestionsGenerator.reset();
  PhoneticsMap.reset();
  ParsingEngine.reset();
  MainDicts_.clear();
  CustomDicts.clear();
  MSWordDicts.clear();
  ActiveCustomDictionary_.reset();
  MappingDictionary.reset();
  ClearParserIgnores();
  ConfigData_.reset();
  Run_.reset();
}

void TVerbaSpell3Base::BindEngineCallbacks() {
  MarkSkipAtChars();
  ParsingEngine->OnSkipAtChar = [this](char ch, TControlParser& parser, bool& skipped) {
    InlineIgnoreCallback(ch, parser, skipped);
  };
  ParsingEngine->OnSkipAfterWord = [this](const std::string& word, TControlParser& parser, bool& skipped) {
    PreCheckIgnoreCallback(word, parser, skipped);
  };
}

void TVerbaSpell3Base::ReplaceParsingEngine(std::unique_ptr<TParsingEngine> Engine) {
  if (!Engine) return;
  ParsingEngine = std::move(Engine);
  BindEngineCallbacks();
  UpdateIgnoreRules(true);
}

void TVerbaSpell3Base::ReplaceSuggestionsGenerator(std::unique_ptr<TSuggestionsGenerator> Generator) {
  if (Generator) SuggestionsGenerator = std::move(Generator);
}

void TVerbaSpell3Base::ReplacePhoneticsMap(std::unique_ptr<TPhoneticsMap> Map) {
  if (Map) PhoneticsMap = std::move(Map);
}

void TVerbaSpell3Base::SetConfigStorage(TConfigStorage Value) {
  ConfigStorage_ = Value;
  ConfigData_->Reload();
}

void TVerbaSpell3Base::SetConfigID(const std::string& Value) {
  ConfigID_ = Value;
  ConfigData_->Reload();
}

void TVerbaSpell3Base::SetConfigFilename(const std::string& Value) {
  ConfigFilename_ = Value;
  if (ConfigStorage_ == TConfigStorage::csFile) ConfigData_->Reload();
}

void TVerbaSpell3Base::SetConfigRegistryKey(const std::string& Value) {
  ConfigRegistryKey_ = Value;
  if (ConfigStorage_ == TConfigStorage::csRegistry) ConfigData_->Reload();
}

void TVerbaSpell3Base::SetConfigDictionaryDir(const TStrings& Value) {
  ConfigDictionaryDir_.Assign(Value);
  RebuildSearchFolders();
}

void TVerbaSpell3Base::SetConfigDefaultMain(const TStrings& Value) {
  ConfigDefaultMain_.Assign(Value);
}

void TVerbaSpell3Base::SetConfigDefaultCustom(const TStrings& Value) {
  ConfigDefaultCustom_.Assign(Value);
}

void TVerbaSpell3Base::SetQuoteChars(const std::string& Value) {
  QuoteChars_ = Value;
  UpdateIgnoreRules(true);
}

void TVerbaSpell3Base::SetKeepDictionariesActive(bool Value) {
  KeepDictionariesActive_ = Value;
  if (!Value) ReleaseDictionaries();
}

void TVerbaSpell3Base::SetPhoneticMaxDistance(std::int32_t Value) {
  PhoneticsMap->MaxDistance = Value;
}

void TVerbaSpell3Base::SetPhoneticDivisor(std::int32_t Value) {
  PhoneticsMap->DistanceDivisor = Value;
}

void TVerbaSpell3Base::SetPhoneticDepth(std::int32_t Value) {
  PhoneticsMap->SetStartDepth(Value);
}

std::int32_t TVerbaSpell3Base::GetPhoneticMaxDistance() const {
  return PhoneticsMap->MaxDistance;
}

std::int32_t TVerbaSpell3Base::GetPhoneticDivisor() const {
  return PhoneticsMap->DistanceDivisor;
}

std::int32_t TVerbaSpell3Base::GetPhoneticDepth() const {
  return PhoneticsMap->StartDepth;
}

void TVerbaSpell3Base::SetMappingDictionaryName(const std::string& Value) {
  if (Value == MappingDictionaryName_) return;
  MappingDictionaryName_ = Value;
  MappingDictionary.reset();
  if (!MainDicts_.empty()) OpenDictionaries();
}

bool TVerbaSpell3Base::CanUndo() const {
  return Run_ && !Run_->UndoList.empty();
}

void TVerbaSpell3Base::RebuildSearchFolders() {
  SearchFolders_.Assign(ConfigDictionaryDir_);
  if (ConfigData_->Loaded()) SearchFolders_.AddStrings(ConfigData_->NewPaths());
  EmptyFileCaches();
}

void TVerbaSpell3Base::EmptyFileCaches() {
  MainFileCache.Clear();
  CustomFileCache.Clear();
  MSWordFileCache.Clear();
}

void TVerbaSpell3Base::ConfigChanged(bool Reopen) {
  RebuildSearchFolders();
  if (Reopen) {
    const std::string activeFile =
        ActiveCustomDictionary_ ? ActiveCustomDictionary_->FileName() : std::string();
    OpenDictionaries();
    if (!ActiveCustomDictionary_ || ActiveCustomDictionary_->FileName() != activeFile) ClearUndo();
  }
  UpdateIgnoreRules(false);
  if (OnConfigChanged) OnConfigChanged(this);
}

void TVerbaSpell3Base::UpdateIgnoreRules(bool Force) {
  if ((ComponentState & (csLoading | csDesigning)) != 0) return;
  const TSpellOptions options = ConfigData_->GetOptions();
  if (options == CachedOptions && !Force) return;
  CachedOptions = options;
  ClearParserIgnores();
  if (options.Has(TSpellOption::soInternet)) AddParserIgnore(std::make_unique<TURLIgnore>());
  if (options.Has(TSpellOption::soUpcase)) AddParserIgnore(std::make_unique<TUppercaseWordIgnore>());
  if (options.Has(TSpellOption::soNumbers)) AddParserIgnore(std::make_unique<TNumbersIgnore>());
  if (options.Has(TSpellOption::soHTML)) AddParserIgnore(std::make_unique<THTMLIgnore>());
  if (options.Has(TSpellOption::soQuoted)) AddParserIgnore(std::make_unique<TQuotedLineIgnore>(QuoteChars_));
  if (options.Has(TSpellOption::soAbbreviations)) AddParserIgnore(std::make_unique<TAbbreviationsIgnore>());
  PrimaryOnly = options.Has(TSpellOption::soPrimaryOnly);
  CheckRepeated = options.Has(TSpellOption::soRepeated);
  LiveSpelling_ = options.Has(TSpellOption::soLiveSpelling);
  LiveCorrect_ = options.Has(TSpellOption::soLiveCorrect);
  if (OnAddCustomIgnore) OnAddCustomIgnore(this);
}

void TVerbaSpell3Base::InlineIgnoreCallback(char Ch, TControlParser& P, bool& Skipped) {
  for (const auto& rule : ScanningRules) {
    if (rule->SkipAtChar(Ch, P)) {
      Skipped = true;
      return;
    }
  }
}

void TVerbaSpell3Base::PreCheckIgnoreCallback(const std::string& Word, TControlParser& P, bool& Skipped) {
  for (const auto& rule : ScanningRules) {
    if (rule->SkipAfterWord(Word, P)) {
      Skipped = true;
      return;
    }
  }
}

bool TVerbaSpell3Base::RulesIgnoreWord(std::string_view Word, TControlParser& P) {
  for (const auto& rule : WordRules)
    if (rule->IgnoresWord(Word, P)) return true;
  for (const auto& rule : ScanningRules)
    if (rule->IgnoresWord(Word, P)) return true;
  return false;
}

void TVerbaSpell3Base::AddParserIgnore(std::unique_ptr<TParserIgnore> Rule) {
  if (!Rule) return;
  (Rule->IsScanningRule() ? ScanningRules : WordRules).push_back(std::move(Rule));
  MarkSkipAtChars();
}

void TVerbaSpell3Base::ClearParserIgnores() {
  ScanningRules.clear();
  WordRules.clear();
  MarkSkipAtChars();
}

// The engine asks the scanning rules only at the characters where one of them can skip.
void TVerbaSpell3Base::MarkSkipAtChars() {
  if (!ParsingEngine) return;
  for (std::size_t c = 0; c < ParsingEngine->SkipAtChars.size(); ++c) {
    ParsingEngine->SkipAtChars[c] =
        std::any_of(ScanningRules.begin(), ScanningRules.end(),
                    [&](const auto& rule) { return rule->MaySkipAt(static_cast<char>(c)); });
  }
}

TControlParser& TVerbaSpell3Base::RuleParser() {
  return Run_ && Run_->Parser != nullptr ? *Run_->Parser : IdleParser_;
}

void TVerbaSpell3Base::DoConfigReadString(const std::string& ID, const std::string& Key,
                                          const std::string& Default, std::string& Value) {
  Value = Default;
  if (OnConfigReadString) OnConfigReadString(this, ID, Key, Default, Value);
}

void TVerbaSpell3Base::DoConfigWriteString(const std::string& ID, const std::string& Key,
                                           const std::string& Value) {
  if (OnConfigWriteString) OnConfigWriteString(this, ID, Key, Value);
}

void TVerbaSpell3Base::DoConfigLoaded() {
  if (OnConfigLoaded) OnConfigLoaded(this);
}

void TVerbaSpell3Base::DoConfigSaved() {
  if (OnConfigSaved) OnConfigSaved(this);
}

std::unique_ptr<TVerbaConfigBackend> TVerbaSpell3Base::OpenRegistryConfig(const std::string& Key,
                                                                          const std::string& Section) {
  return Platform->OpenRegistryConfig(Key, Section);
}

void TVerbaSpell3Base::ShowConfigDialog(TComponent* AOwner) {
  if (OnShowConfigDialog) OnShowConfigDialog(this, AOwner);
}

void TVerbaSpell3Base::ShowCustomDictionariesDialog(TComponent* AOwner) {
  if (OnShowCustomDictionariesDialog) OnShowCustomDictionariesDialog(this, AOwner);
}

void TVerbaSpell3Base::ShowEditCustomDictionaryDialog(TComponent* AOwner, TCustomDictionary*) {
  if (OnShowEditCustomDictionaryDialog) OnShowEditCustomDictionaryDialog(this, AOwner);
}

void TVerbaSpell3Base::ShowAddDictionaryDir(TComponent* AOwner) {
  if (OnShowAddDictionaryDir) OnShowAddDictionaryDir(this, AOwner);
}

void TVerbaSpell3Base::ConfigDialog() {
  ShowConfigDialog(this);
}

void TVerbaSpell3Base::CustomDictionariesDialog() {
  ShowCustomDictionariesDialog(this);
}

void TVerbaSpell3Base::EditCustomDictionaryDialog(TCustomDictionary* Dictionary) {
  ShowEditCustomDictionaryDialog(this, Dictionary);
}

void TVerbaSpell3Base::AddDictionaryDirDialog() {
  ShowAddDictionaryDir(this);
}

std::string TVerbaSpell3Base::ExpandConfigID(std::string_view Text) {
  return ReplaceFirst(kConfigIDMacro, ExpandMacros(ConfigID_), Text);
}

std::string TVerbaSpell3Base::ExpandPath(std::string_view Text) {
  return ExpandConfigID(ExpandMacros(Text));
}

std::string TVerbaSpell3Base::GetString(TSpellLanguageString Id) {
  std::string text = SpellUIText(Id, UILanguage);
  if (OnGetString) OnGetString(this, Id, text);
  return text;
}

void TVerbaSpell3Base::CreateSpellDialog() {
  SpellDialogForm = nullptr;
}

void TVerbaSpell3Base::ShowSpellDialog() {
  if (UIType != TSpellUI::suiDialog) return;
  if (SpellDialogForm == nullptr) {
    DialogDeactivated = false;
    if (OnCreateSpellDialog) {
      OnCreateSpellDialog(this, SpellDialogForm, true);
    } else {
      CreateSpellDialog();
    }
  }
  if (!DialogShown) {
    DialogShown = true;
    if (OnSpellDialogShow) OnSpellDialogShow(this);
  }
}

void TVerbaSpell3Base::CloseSpellDialog() {
  if (SpellDialogForm == nullptr) return;
  // A non-modal dialog stays open between the parts of a check in several parts.
  if (!CloseDialogAtEnd && !DialogShowModal) return;
  DialogShown = false;
  if (OnSpellDialogHide) OnSpellDialogHide(this);
  if (OnCreateSpellDialog) OnCreateSpellDialog(this, SpellDialogForm, false);
  SpellDialogForm = nullptr;
}

void TVerbaSpell3Base::CloseDialog() {
  CloseSpellDialog();
}

void TVerbaSpell3Base::ClearUndo() {
  if (Run_) Run_->UndoList.clear();
}
