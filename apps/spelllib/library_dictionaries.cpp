#include "apps/spelllib/library_dictionaries.h"

#include <array>
#include <string>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "base/win/windows_api.h"
#include "common/file_not_found.h"
#include "common/path_macros.h"
#include "richtext/engine_bridge/win/wp_kit_verba_spell.h"
#include "win/code_module.h"

namespace {

constexpr const char* HostFolderMacro = "%AppDir%";
// Named when the configuration asks for no main dictionary at all.
constexpr const char* DefaultMainDictionary = "american.adm";

using TFolderQuery = UINT(WINAPI*)(LPSTR, UINT);

std::string FolderOf(TFolderQuery query) {
  std::array<char, MAX_PATH + 1> folder{};
  const UINT length = query(folder.data(), static_cast<UINT>(folder.size()));
  return length > 0 && length < folder.size() ? std::string(folder.data(), length) : std::string();
}

bool SameFolder(std::string_view a, std::string_view b) {
  return !a.empty() && AnsiSameText(ExcludeTrailingPathDelimiter(a), ExcludeTrailingPathDelimiter(b));
}

bool IsSystemFolder(const std::string& folder) {
  for (TFolderQuery query : {&GetSystemDirectoryA, &GetWindowsDirectoryA, &GetSystemWow64DirectoryA})
    if (SameFolder(FolderOf(query), folder)) return true;
  return false;
}

}  // namespace

void ListLibraryDictionaryFolders(TStringList& folders) {
  const std::string host = ExpandMacros(HostFolderMacro);
  const std::string library = ExtractFileDir(CodeModuleFileName());
  folders.Clear();
  if (!IsSystemFolder(host)) folders.Add(HostFolderMacro);
  if (!SameFolder(library, host) && !IsSystemFolder(library)) folders.Add(library);
}

// The component opens its main dictionaries whenever its configuration or their folders change, so
// the ones it holds are the ones this check uses; nothing is opened again here.
void RequireMainDictionary(TWPKitVerbaSpell& spell) {
  const TStringList& names = spell.ConfigData().MainDictionaries();
  if (!spell.MainDicts().empty()) return;
  throw EFileNotFoundAppDir(names.Count() > 0 ? names.Get(0) : std::string(DefaultMainDictionary));
}
