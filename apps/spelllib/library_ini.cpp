#include "apps/spelllib/library_ini.h"

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/lexivet_ini.h"
#include "base/ini_file.h"
#include "base/win/windows_api.h"

namespace {

std::string& LibraryIniOption() {
  static std::string option;
  return option;
}

std::string LibraryHostProgramPath() {
  std::string path(32768, '\0');
  const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length < path.size() ? length : 0);
  return path;
}

}  // namespace

void SetLibraryIniOption(const std::string& iniOption) {
  LibraryIniOption() = iniOption;
}

void LoadIniOptions(TDataSpell& data) {
  const std::string host = LibraryHostProgramPath();
  TMemIniFile ini(IniFilePath(LibraryIniOption(), host));
  ApplyLexivetIni(ReadLexivetIni(ini, host), *data.WPVerbaSpell);
}
