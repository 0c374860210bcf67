#include "common/win/app_dir.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/file_system.h"
#include "common/file_not_found.h"
#include "win/registry.h"

bool MainDictionariesChecked = false;

namespace {
// A count beyond this is damage, not a configuration.
constexpr std::int32_t MaxMainDictionaries = 4096;
constexpr char MainList[] = "_Main";
}  // namespace

std::string AppDir() {
  char path[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return ExtractFilePath(std::string(path, std::min<DWORD>(length, MAX_PATH)));
}

std::string AppDirFile(const std::string& fileName) {
  return AppDir() + fileName;
}

void CheckAppDirFile(const std::string& fileName) {
  if (!FileExists(AppDirFile(fileName))) throw EFileNotFoundAppDir(fileName);
}

std::string ResolveInAppDir(const std::string& name) {
  if (name.find('\\') != std::string::npos || name.find('/') != std::string::npos) return name;
  return AppDir() + name;
}

void CheckMainDictionaries(const std::string& registryPath, const TDictionaryResolver& resolve) {
  if (MainDictionariesChecked) return;
  TRegistry registry;
  if (!registry.OpenKey(registryPath, true)) throw ERegistryException("Cannot open key " + registryPath);
  const std::string countName = std::string(MainList) + "_count";
  if (registry.ValueExists(countName)) {
    // "-" or anything else that is no decimal number means no entries.
    const std::int32_t count =
        std::clamp(StrToIntDef(registry.ReadString(countName), 0), 0, MaxMainDictionaries);
    for (std::int32_t i = 0; i < count; ++i) {
      const std::string name = registry.ReadString(std::string(MainList) + "_" + IntToStr(i));
      if (name.empty()) continue;
      if (!FileExists(resolve(name))) throw EFileNotFoundAppDir(name);
    }
  }
  MainDictionariesChecked = true;
}
