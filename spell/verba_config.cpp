#include "spell/verba_config.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/ansi_string.h"
#include "base/scoped_value.h"
#include "spell/ini_config_backend.h"

namespace {

// The stored options in the order a save writes them.
struct TOptionKey {
  const char* Key;
  TSpellOption Option;
};
constexpr std::array<TOptionKey, 14> kOptionKeys = {{
    {"_soUpcase", TSpellOption::soUpcase},
    {"_soNumbers", TSpellOption::soNumbers},
    {"_soHTML", TSpellOption::soHTML},
    {"_soInternet", TSpellOption::soInternet},
    {"_soQuoted", TSpellOption::soQuoted},
    {"_soAbbreviations", TSpellOption::soAbbreviations},
    {"_soPrimaryOnly", TSpellOption::soPrimaryOnly},
    {"_soRepeated", TSpellOption::soRepeated},
    {"_soLiveSpelling", TSpellOption::soLiveSpelling},
    {"_soLiveCorrect", TSpellOption::soLiveCorrect},
    {"_soUser1", TSpellOption::soUser1},
    {"_soUser2", TSpellOption::soUser2},
    {"_soUser3", TSpellOption::soUser3},
    {"_soUser4", TSpellOption::soUser4},
}};

const std::string kFirstRun = "_FirstRun";
const std::string kMain = "_Main";
const std::string kCustom = "_Custom";
const std::string kMSWordCustom = "_MSWordCustom";
const std::string kActiveCustom = "_ActiveCustom";
const std::string kDialogX = "_DialogX";
const std::string kDialogY = "_DialogY";
const std::string kNewPaths = "_NewPaths";
const std::string kUserData = "_UserData";
const std::string kUserPrefix = "User_";
const std::string kCountSuffix = "_count";
const std::string kAbsent = "-";
const std::string kSet = "+";

// The program's callbacks as a storage.
class TCallbackBackend : public TVerbaConfigBackend {
 public:
  TCallbackBackend(TVerbaConfigOwner& owner, std::string section)
      : Owner_(owner), Section_(std::move(section)) {}
  void ReadValue(const std::string& Key, std::string& Value) override {
    const std::string fallback = Value;
    Owner_.DoConfigReadString(Section_, Key, fallback, Value);
  }
  void WriteValue(const std::string& Key, const std::string& Value) override {
    Owner_.DoConfigWriteString(Section_, Key, Value);
  }

 private:
  TVerbaConfigOwner& Owner_;
  std::string Section_;
};

// A count as stored: only a decimal number counts, anything else is no entries.
std::int32_t ParseCount(std::string_view text) {
  std::int32_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count, 10);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
  return std::clamp(count, 0, TVerbaConfig::MaxListEntries);
}

}  // namespace

// Holds the storage of one load or save and closes it on every way out.
class TVerbaConfig::TBackendScope {
 public:
  TBackendScope(TVerbaConfig& config, std::unique_ptr<TVerbaConfigBackend> backend) : Config_(config) {
    Config_.Backend_ = std::move(backend);
  }
  ~TBackendScope() { Config_.Backend_.reset(); }
  TBackendScope(const TBackendScope&) = delete;
  TBackendScope& operator=(const TBackendScope&) = delete;

 private:
  TVerbaConfig& Config_;
};

TVerbaConfig::TVerbaConfig() {
  NewPaths_.Duplicates = TDuplicates::dupIgnore;
  NewPaths_.SetSorted(true);
  Main_.OnChange = [this](TObject*) { ListChanged(); };
  Custom_.OnChange = [this](TObject*) { ListChanged(); };
  MSWord_.OnChange = [this](TObject*) { ListChanged(); };
  NewPaths_.OnChange = [this](TObject*) { PathsChanged(); };
}

TVerbaConfig::~TVerbaConfig() {
  try {
    Save();
  } catch (...) {
  }
  Main_.OnChange = nullptr;
  Custom_.OnChange = nullptr;
  MSWord_.OnChange = nullptr;
  NewPaths_.OnChange = nullptr;
}

void TVerbaConfig::SetActiveCustom(const std::string& Name) {
  if (Name == ActiveCustom_) return;
  ActiveCustom_ = Name;
  if (!Name.empty() && Custom_.IndexOf(Name) < 0) {
    // One change, reported once below.
    TScopedValue<bool> quiet(QuietLists_, true);
    Custom_.Add(Name);
  }
  Changed(true);
}

void TVerbaConfig::SetLoaded(bool Value) {
  if (Value == Loaded_) return;
  if (Value) {
    Load();
  } else {
    Save();
    Loaded_ = false;
  }
}

void TVerbaConfig::SetOptions(TSpellOptions Value) {
  if (Value == Options_) return;
  Options_ = Value;
  Changed(false);
}

void TVerbaConfig::SetDialogX(std::int32_t Value) {
  if (Value == DialogX_) return;
  DialogX_ = Value;
  Changed(false);
}

void TVerbaConfig::SetDialogY(std::int32_t Value) {
  if (Value == DialogY_) return;
  DialogY_ = Value;
  Changed(false);
}

TStringList& TVerbaConfig::MainDictionaries() {
  EnsureLoaded();
  return Main_;
}

TStringList& TVerbaConfig::CustomDictionaries() {
  EnsureLoaded();
  return Custom_;
}

TStringList& TVerbaConfig::MSWordCustomDictionaries() {
  EnsureLoaded();
  return MSWord_;
}

std::string TVerbaConfig::GetActiveCustom() {
  EnsureLoaded();
  return Owner_ != nullptr ? Owner_->ExpandPath(ActiveCustom_) : ActiveCustom_;
}

TSpellOptions TVerbaConfig::GetOptions() {
  EnsureLoaded();
  return Options_;
}

std::int32_t TVerbaConfig::GetDialogX() {
  EnsureLoaded();
  return DialogX_;
}

std::int32_t TVerbaConfig::GetDialogY() {
  EnsureLoaded();
  return DialogY_;
}

TStringList& TVerbaConfig::NewPaths() {
  EnsureLoaded();
  return NewPaths_;
}

void TVerbaConfig::ListChanged() {
  if (!QuietLists_) Changed(true);
}

void TVerbaConfig::PathsChanged() {
  Changed(false);
}

void TVerbaConfig::Changed(bool Reopen) {
  if (Owner_ == nullptr || !Loaded_) return;
  Modified = true;
  Owner_->ConfigChanged(Reopen);
}

std::unique_ptr<TVerbaConfigBackend> TVerbaConfig::OpenBackend() {
  switch (LoadedStorage) {
    case TConfigStorage::csFile:
      return std::make_unique<TIniConfigBackend>(IniPath, Section);
    case TConfigStorage::csRegistry:
      return Owner_->OpenRegistryConfig(RegistryKey, Section);
    case TConfigStorage::csCallback:
      return std::make_unique<TCallbackBackend>(*Owner_, Section);
    case TConfigStorage::csNone:
      break;
  }
  return nullptr;
}

void TVerbaConfig::ReadValue(const std::string& Key, const std::string& Default, std::string& Value) {
  Value = Default;
  if (Backend_) Backend_->ReadValue(Key, Value);
}

void TVerbaConfig::WriteValue(const std::string& Key, const std::string& Value) {
  if (Backend_) Backend_->WriteValue(Key, Value);
}

std::int32_t TVerbaConfig::ReadInteger(const std::string& Key, std::int32_t Default) {
  std::string text;
  ReadValue(Key, IntToStr(Default), text);
  // A hand-edited value that is no number reads as the default.
  return StrToIntDef(text, Default);
}

void TVerbaConfig::TransferList(const std::string& Name, TStrings& List, bool Reading) {
  const std::string countKey = Name + kCountSuffix;
  if (!Reading) {
    WriteValue(countKey, IntToStr(List.Count()));
    for (int i = 0; i < List.Count(); ++i) WriteValue(Name + "_" + IntToStr(i), List.Get(i));
    return;
  }
  std::string text;
  ReadValue(countKey, kAbsent, text);
  const std::int32_t count = ParseCount(text);
  for (std::int32_t i = 0; i < count; ++i) {
    ReadValue(Name + "_" + IntToStr(i), "", text);
    if (!text.empty()) List.Add(text);
  }
}

void TVerbaConfig::ReadStored() {
  Main_.Clear();
  TransferList(kMain, Main_, true);
  Custom_.Clear();
  TransferList(kCustom, Custom_, true);
  MSWord_.Clear();
  TransferList(kMSWordCustom, MSWord_, true);
  std::string text;
  ReadValue(kActiveCustom, "", text);
  SetActiveCustom(text);
  Options_ = {};
  for (const TOptionKey& option : kOptionKeys) {
    ReadValue(option.Key, kAbsent, text);
    if (text == kSet) Options_.Include(option.Option);
  }
  DialogX_ = ReadInteger(kDialogX, -1);
  DialogY_ = ReadInteger(kDialogY, -1);
  NewPaths_.Clear();
  TransferList(kNewPaths, NewPaths_, true);
  UserNames_.Clear();
  UserValues_.Clear();
  TransferList(kUserData, UserNames_, true);
  for (int i = 0; i < UserNames_.Count(); ++i) {
    ReadValue(kUserPrefix + UserNames_.Get(i), "", text);
    UserValues_.Add(text);
  }
}

void TVerbaConfig::TakeFirstRunDefaults() {
  Main_.Assign(Owner_->ConfigDefaultMain());
  Custom_.Assign(Owner_->ConfigDefaultCustom());
  MSWord_.Clear();
  if (Owner_->FirstRunTakesMSWordCustom()) MSWord_.Assign(Owner_->GetMSWordCustomDictionaries());
  Options_ = Owner_->FirstRunOptions();
  DialogX_ = -1;
  DialogY_ = -1;
  NewPaths_.Clear();
  SetActiveCustom(Owner_->ExpandConfigID(Owner_->FirstRunActiveCustom()));
}

void TVerbaConfig::Load() {
  Loaded_ = false;
  if (Owner_ == nullptr) return;
  LoadedStorage = Owner_->ConfigStorage();
  Section = Owner_->ExpandPath(Owner_->ConfigID());
  if (LoadedStorage == TConfigStorage::csFile) IniPath = Owner_->ExpandPath(Owner_->ConfigFilename());
  if (LoadedStorage == TConfigStorage::csRegistry)
    RegistryKey = Owner_->ExpandPath(Owner_->ConfigRegistryKey());
  // The active name is read anew, so that it joins the custom list read with it.
  ActiveCustom_.clear();
  bool firstRun = false;
  {
    TBackendScope storage(*this, OpenBackend());
    std::string firstRunValue;
    ReadValue(kFirstRun, kAbsent, firstRunValue);
    firstRun = firstRunValue == kAbsent;
    if (firstRun) {
      TakeFirstRunDefaults();
    } else {
      ReadStored();
    }
  }
  Loaded_ = true;
  Modified = false;
  Owner_->DoConfigLoaded();
  Changed(true);
  // Only a first run has anything to store. A loaded configuration that is marked modified would
  // be written back over whatever another program of the suite saved since.
  Modified = firstRun;
}

void TVerbaConfig::EnsureLoaded() {
  if (!Loaded_) Load();
}

std::string TVerbaConfig::GetUserData(std::string_view Name) {
  EnsureLoaded();
  if (!Loaded_) return {};
  const int index = UserNames_.IndexOf(Name);
  if (index < 0 || index >= UserValues_.Count()) return {};
  return UserValues_.Get(index);
}

void TVerbaConfig::SetUserData(std::string_view Name, const std::string& Value) {
  EnsureLoaded();
  if (!Loaded_) return;
  Modified = true;
  const int index = UserNames_.IndexOf(Name);
  if (index >= 0 && index < UserValues_.Count()) {
    UserValues_.Put(index, Value);
  } else {
    UserNames_.Add(std::string(Name));
    UserValues_.Add(Value);
  }
  Changed(false);
}

void TVerbaConfig::Reload() {
  if (!Loaded_) return;
  Save();
  Load();
}

void TVerbaConfig::Save() {
  if (!Modified || !Loaded_) return;
  {
    TBackendScope storage(*this, OpenBackend());
    if (Backend_) {
      WriteValue(kFirstRun, kSet);
      TransferList(kMain, Main_, false);
      TransferList(kCustom, Custom_, false);
      TransferList(kMSWordCustom, MSWord_, false);
      WriteValue(kActiveCustom, ActiveCustom_);
      for (const TOptionKey& option : kOptionKeys)
        WriteValue(option.Key, Options_.Has(option.Option) ? kSet : kAbsent);
      WriteValue(kDialogX, IntToStr(DialogX_));
      WriteValue(kDialogY, IntToStr(DialogY_));
      TransferList(kNewPaths, NewPaths_, false);
      TransferList(kUserData, UserNames_, false);
      for (int i = 0; i < UserValues_.Count() && i < UserNames_.Count(); ++i)
        WriteValue(kUserPrefix + UserNames_.Get(i), UserValues_.Get(i));
      Backend_->Commit();
    }
  }
  Modified = false;
  Owner_->DoConfigSaved();
}
