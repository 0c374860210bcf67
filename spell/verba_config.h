#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/string_list.h"
#include "spell/spell_types.h"
#include "spell/verba_config_backend.h"

// What the configuration store needs from the spelling component that owns it: where to keep the
// configuration, what a first run starts with, macro expansion, the program's callbacks, and the
// component's answer to every change.
class TVerbaConfigOwner {
 public:
  virtual TConfigStorage ConfigStorage() const = 0;
  virtual const std::string& ConfigID() const = 0;
  virtual const std::string& ConfigFilename() const = 0;
  virtual const std::string& ConfigRegistryKey() const = 0;
  virtual const TStrings& ConfigDefaultMain() const = 0;
  virtual const TStrings& ConfigDefaultCustom() const = 0;
  virtual const std::string& FirstRunActiveCustom() const = 0;
  virtual TSpellOptions FirstRunOptions() const = 0;
  // A first run takes over Microsoft Word's custom dictionaries.
  virtual bool FirstRunTakesMSWordCustom() const = 0;

  virtual const TStrings& GetMSWordCustomDictionaries() = 0;
  // The path macros, then "%ConfigID%".
  virtual std::string ExpandPath(std::string_view Text) = 0;
  // Only "%ConfigID%".
  virtual std::string ExpandConfigID(std::string_view Text) = 0;
  // The storage of the registry key below HKEY_CURRENT_USER, sub-key Section; none where the
  // platform has no registry (the configuration then reads as defaults and is not written).
  virtual std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                                  const std::string& Section) = 0;

  virtual void DoConfigReadString(const std::string& ConfigID, const std::string& Key,
                                  const std::string& Default, std::string& Value) = 0;
  virtual void DoConfigWriteString(const std::string& ConfigID, const std::string& Key,
                                   const std::string& Value) = 0;
  virtual void DoConfigLoaded() = 0;
  virtual void DoConfigSaved() = 0;
  virtual void ConfigChanged(bool Reopen) = 0;

 protected:
  ~TVerbaConfigOwner() = default;
};

// The user's spelling configuration of one spelling component: dictionaries in use, the active
// custom dictionary, option bits, the spelling dialog's last position, extra dictionary folders
// and free user data. It is loaded on first need and written whole by Save. The stored form (key
// names and values) is shared with the other programs of the suite.
class TVerbaConfig : public TObject {
 public:
  // Hand-edited counts above this are read as this many entries, so a damaged value cannot make a
  // load walk billions of keys.
  static constexpr std::int32_t MaxListEntries = 10000;

  TVerbaConfig();
  // Saves a modified configuration; a failure to write cannot be reported from here and is dropped.
  ~TVerbaConfig() override;
  TVerbaConfig(const TVerbaConfig&) = delete;
  TVerbaConfig& operator=(const TVerbaConfig&) = delete;

  virtual void SetActiveCustom(const std::string& Name);
  virtual void SetLoaded(bool Value);
  virtual void SetOptions(TSpellOptions Value);
  virtual void SetDialogX(std::int32_t Value);
  virtual void SetDialogY(std::int32_t Value);
  // The live lists: callers change them in place and every change is reported to the owner.
  virtual TStringList& MainDictionaries();
  virtual TStringList& CustomDictionaries();
  virtual TStringList& MSWordCustomDictionaries();
  // The active custom dictionary with its macros expanded.
  virtual std::string GetActiveCustom();
  virtual TSpellOptions GetOptions();
  virtual std::int32_t GetDialogX();
  virtual std::int32_t GetDialogY();
  // The extra dictionary folders: sorted, duplicates (in any letter case) ignored.
  virtual TStringList& NewPaths();
  virtual void Load();
  virtual void EnsureLoaded();
  // Names compare without regard to case; an unknown name reads as empty.
  virtual std::string GetUserData(std::string_view Name);
  virtual void SetUserData(std::string_view Name, const std::string& Value);
  // Saves, then loads from where the owner's properties point now.
  virtual void Reload();
  virtual void Save();

  void SetOwner(TVerbaConfigOwner* Value) { Owner_ = Value; }
  bool Loaded() const { return Loaded_; }
  // The name as stored, macros unexpanded.
  const std::string& ActiveCustom() const { return ActiveCustom_; }

  bool Modified = false;

  // Where the last load read from; a save writes there whatever the owner says now.
  TConfigStorage LoadedStorage = TConfigStorage::csNone;
  std::string IniPath;
  std::string RegistryKey;
  std::string Section;

 protected:
  void ListChanged();
  void PathsChanged();
  void Changed(bool Reopen);
  void TransferList(const std::string& Name, TStrings& List, bool Reading);
  void ReadValue(const std::string& Key, const std::string& Default, std::string& Value);
  void WriteValue(const std::string& Key, const std::string& Value);

 private:
  class TBackendScope;

  std::unique_ptr<TVerbaConfigBackend> OpenBackend();
  void ReadStored();
  void TakeFirstRunDefaults();
  std::int32_t ReadInteger(const std::string& Key, std::int32_t Default);

  TVerbaConfigOwner* Owner_ = nullptr;
  TStringList Main_;
  TStringList Custom_;
  TStringList MSWord_;
  std::string ActiveCustom_;
  TStringList UserNames_;
  TStringList UserValues_;
  TSpellOptions Options_;
  std::int32_t DialogX_ = -1;
  std::int32_t DialogY_ = -1;
  TStringList NewPaths_;
  bool Loaded_ = false;
  // Set while one list change is reported as part of a larger one.
  bool QuietLists_ = false;
  // The storage of the load or save that is running.
  std::unique_ptr<TVerbaConfigBackend> Backend_;
};
