#include <algorithm>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "common/path_macros.h"
#include "spell/verba_spell3_base.h"
#include "spell/word_list_file.h"

namespace {

constexpr const char* kMainExtension = "adm";
constexpr const char* kCustomExtension = "adu";
constexpr const char* kCustomDotExtension = ".adu";
// Where Microsoft Word keeps the custom dictionaries its list names without a folder.
constexpr const char* kMSWordProofFolder = "Microsoft";
constexpr const char* kMSWordProofSubFolder = "Proof";

bool HasFolder(std::string_view name) {
  return std::any_of(name.begin(), name.end(), IsPathDelimiter);
}

bool IsEnglish(const TMainDictionary& dictionary) {
  return (dictionary.Language() & 0xFF) == kEnglishLanguage;
}

// The bare file name with the extension of custom dictionaries.
std::string CustomFileName(std::string_view name) {
  return ChangeFileExt(ExtractFileName(name), kCustomDotExtension);
}

}  // namespace

bool IsCustomDictionaryName(std::string_view Name) {
  return !Trim(ChangeFileExt(ExtractFileName(Name), "")).empty();
}

void TVerbaSpell3Base::OpenDictionaries() {
  EnglishLoaded = false;
  PromotionCountdown = PromotionWords;
  MainDicts_.clear();
  const TStringList& mainNames = ConfigData_->MainDictionaries();
  for (int i = 0; i < mainNames.Count(); ++i) {
    if (std::unique_ptr<TMainDictionary> dictionary = OpenMainDictionary(mainNames.Get(i))) {
      EnglishLoaded = EnglishLoaded || IsEnglish(*dictionary);
      MainDicts_.push_back(std::move(dictionary));
    }
  }
  const std::string activeName = ConfigData_->GetActiveCustom();
  CustomDicts.clear();
  const TStringList& customNames = ConfigData_->CustomDictionaries();
  for (int i = 0; i < customNames.Count(); ++i) {
    if (customNames.Get(i) == activeName) continue;
    if (std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(customNames.Get(i)))
      CustomDicts.push_back(std::move(dictionary));
  }
  MSWordDicts.clear();
  const TStringList& wordNames = ConfigData_->MSWordCustomDictionaries();
  for (int i = 0; i < wordNames.Count(); ++i) {
    if (std::unique_ptr<TCustomDictionary> dictionary = OpenMSWordCustomDictionary(wordNames.Get(i)))
      MSWordDicts.push_back(std::move(dictionary));
  }
  ActiveCustomDictionary_.reset();
  ActiveCustomDictionary_ = OpenCustomDictionary(activeName);
  if (!MappingDictionary && !MappingDictionaryName_.empty())
    MappingDictionary = OpenCustomDictionary(MappingDictionaryName_);
  if (OnDictionariesChanged) OnDictionariesChanged(this);
}

std::unique_ptr<TMainDictionary> TVerbaSpell3Base::OpenMainDictionary(const std::string& Name) {
  auto dictionary = std::make_unique<TMainDictionary>();
  if (HasFolder(Name)) {
    const std::string path = ExpandPath(Name);
    dictionary->Open(path);
    if (dictionary->FileName() == path) return dictionary;
    return nullptr;
  }
  for (int i = 0; i < SearchFolders_.Count(); ++i) {
    const std::string path = ExpandPath(CombinePath(SearchFolders_.Get(i), Name));
    dictionary->Open(path);
    if (dictionary->FileName() == path) return dictionary;
  }
  return nullptr;
}

std::string TVerbaSpell3Base::LocateCustomDictionary(const std::string& Name) {
  if (HasFolder(Name)) return ExpandPath(Name);
  for (int i = 0; i < SearchFolders_.Count(); ++i) {
    std::string path = ExpandPath(CombinePath(SearchFolders_.Get(i), Name));
    if (FileExists(path)) return path;
  }
  // A new file is made in the first folder; without any folder there is nowhere to make it.
  if (SearchFolders_.Count() == 0) return {};
  return ExpandPath(CombinePath(SearchFolders_.Get(0), Name));
}

void TVerbaSpell3Base::SaveOpenCopies(const std::string& Path) {
  for (const auto& dictionary : CustomDicts)
    if (dictionary->FileName() == Path) dictionary->Save();
  if (ActiveCustomDictionary_ && ActiveCustomDictionary_->FileName() == Path) ActiveCustomDictionary_->Save();
}

std::unique_ptr<TCustomDictionary> TVerbaSpell3Base::OpenCustomDictionary(const std::string& Name) {
  if (Name.empty()) return nullptr;
  std::unique_ptr<TCustomDictionary> dictionary;
  if (OnCreateCustomDictionary) OnCreateCustomDictionary(this, dictionary);
  if (!dictionary) dictionary = std::make_unique<TCustomDictionary>();
  dictionary->OnSaveProblem = [this](const std::string& message) {
    Platform->ShowMessage(message, GetString(stSpelling), LanguageCodePage(UILanguage));
  };
  const std::string path = LocateCustomDictionary(Name);
  if (path.empty()) return nullptr;
  // The new object reads what the open ones have not saved yet.
  SaveOpenCopies(path);
  if (!dictionary->SetFilename(path) || dictionary->FileName() != path) return nullptr;
  return dictionary;
}

std::unique_ptr<TCustomDictionary> TVerbaSpell3Base::OpenMSWordCustomDictionary(const std::string& FileName) {
  if (!FileExists(FileName)) return nullptr;
  TStringList words;
  if (!ReadWordListFile(FileName, ActiveCodePage(), words)) return nullptr;
  auto dictionary = std::make_unique<TCustomDictionary>();
  for (int i = 0; i < words.Count(); ++i) dictionary->AddIgnore(words.Get(i));
  return dictionary;
}

void TVerbaSpell3Base::FindDictionaryFiles(const std::string& Extension, TStrings& List) {
  ConfigData_->SetLoaded(true);
  TStringsUpdate update(List);
  for (int i = 0; i < SearchFolders_.Count(); ++i)
    for (std::string& name : ListFiles(ExpandPath(SearchFolders_.Get(i)), Extension))
      List.Add(std::move(name));
  // The first folder wins.
  for (int i = 0; i < List.Count(); ++i) {
    const std::string name = List.Get(i);
    for (int j = List.Count() - 1; j > i; --j)
      if (List.Get(j) == name) List.Delete(j);
  }
}

const TStrings& TVerbaSpell3Base::GetMainDictionaryFiles() {
  if (MainFileCache.Count() == 0) FindDictionaryFiles(kMainExtension, MainFileCache);
  return MainFileCache;
}

const TStrings& TVerbaSpell3Base::GetCustomDictionaryFiles() {
  if (CustomFileCache.Count() == 0) FindDictionaryFiles(kCustomExtension, CustomFileCache);
  const std::string active = ConfigData_->GetActiveCustom();
  if (!active.empty() && CustomFileCache.IndexOf(active) < 0) CustomFileCache.Insert(0, active);
  return CustomFileCache;
}

const TStrings& TVerbaSpell3Base::GetMSWordCustomDictionaries() {
  if (MSWordFileCache.Count() > 0) return MSWordFileCache;
  TStringList listed;
  Platform->ReadMSWordCustomDictionaryList(listed);
  for (int i = 0; i < listed.Count(); ++i) {
    std::string path = listed.Get(i);
    if (!HasFolder(path))
      path = CombinePath(
          CombinePath(CombinePath(GetSpecialFolder(sfAppData), kMSWordProofFolder), kMSWordProofSubFolder),
          path);
    if (FileExists(path)) MSWordFileCache.Add(path);
  }
  return MSWordFileCache;
}

void TVerbaSpell3Base::PromoteBestMainDictionary() {
  if (MainDicts_.size() < 2) return;
  std::size_t best = 0;
  for (std::size_t i = 1; i < MainDicts_.size(); ++i)
    if (MainDicts_[i]->HitCount > MainDicts_[best]->HitCount) best = i;
  if (best > 0)
    std::rotate(MainDicts_.begin(), MainDicts_.begin() + static_cast<std::ptrdiff_t>(best),
                MainDicts_.begin() + static_cast<std::ptrdiff_t>(best) + 1);
}

void TVerbaSpell3Base::ReleaseDictionaries() {
  if (KeepDictionariesActive_ || Checking()) return;
  ConfigData_->Save();
  for (const auto& dictionary : MainDicts_) dictionary->SetActive(false);
  if (ActiveCustomDictionary_) ActiveCustomDictionary_->SetLoaded(false);
  for (const auto& dictionary : CustomDicts) dictionary->SetLoaded(false);
}

void TVerbaSpell3Base::IncludeCustomDictionary(const std::string& Name, bool Include) {
  TStringList& names = ConfigData_->CustomDictionaries();
  const int index = names.IndexOf(Name);
  if (index >= 0) {
    if (Include) return;
    names.Delete(index);
    // The list look-up above ignores letter case; so must this, or the active dictionary would stay
    // active while no longer listed, and come back into the list at the next load.
    if (AnsiSameText(ConfigData_->GetActiveCustom(), Name))
      ConfigData_->SetActiveCustom(names.Count() > 0 ? names.Get(0) : "");
    return;
  }
  if (Include && OpenCustomDictionary(Name)) names.Add(Name);
}

void TVerbaSpell3Base::IncludeMSWordCustom(const std::string& Name, bool Include) {
  TStringList& names = ConfigData_->MSWordCustomDictionaries();
  const int index = names.IndexOf(Name);
  if (index >= 0) {
    if (!Include) names.Delete(index);
    return;
  }
  if (Include && FileExists(Name)) names.Add(Name);
}

void TVerbaSpell3Base::DeleteCustomDictionary(const std::string& Name) {
  IncludeCustomDictionary(Name, false);
  CustomFileCache.Clear();
  if (std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(Name))
    if (FileExists(dictionary->FileName())) RemoveFile(dictionary->FileName());
}

void TVerbaSpell3Base::NewCustomDictionary(const std::string& Name) {
  // A name that is empty or only a folder has no file name to give the dictionary.
  if (!IsCustomDictionaryName(Name)) return;
  const std::string name = CustomFileName(Name);
  std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(name);
  if (!dictionary) return;
  dictionary->Dirty = true;
  dictionary->Save();
  dictionary.reset();
  TStringList& names = ConfigData_->CustomDictionaries();
  if (names.IndexOf(name) < 0) names.Add(name);
  CustomFileCache.Clear();
}

bool TVerbaSpell3Base::RenameCustomDictionary(const std::string& OldName, const std::string& NewName) {
  if (OldName == NewName) return false;
  const TStrings& files = GetCustomDictionaryFiles();
  const int index = files.IndexOf(OldName);
  if (index < 0) return false;
  std::unique_ptr<TCustomDictionary> dictionary = OpenCustomDictionary(files.Get(index));
  if (!dictionary || dictionary->FileName().empty()) return false;
  const std::string oldPath = dictionary->FileName();
  const std::string newName = CustomFileName(NewName);
  const std::string newPath = CombinePath(ExtractFileDir(oldPath), newName);
  if (FileExists(newPath) || !CanCreateFile(newPath, true)) return false;
  dictionary->Dirty = true;
  const bool saved = dictionary->Save();
  dictionary.reset();
  if (!saved) return false;
  try {
    MoveFileOver(oldPath, newPath);
  } catch (const EInOutError&) {
    return false;
  }
  TStringList& names = ConfigData_->CustomDictionaries();
  const bool wasActive = AnsiSameText(ConfigData_->GetActiveCustom(), OldName);
  const int listed = names.IndexOf(OldName);
  if (listed >= 0) {
    names.Delete(listed);
    names.Add(newName);
  }
  if (wasActive) ConfigData_->SetActiveCustom(newName);
  CustomFileCache.Clear();
  return true;
}
