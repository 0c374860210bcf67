#include "apps/spelllib/lexivet_ini.h"

#include "base/file_name.h"
#include "base/ini_file.h"

std::string HostFilePath(std::string_view hostExe, std::string_view name) {
  return ExtractFilePath(hostExe) + std::string(name);
}

std::string IniFilePath(std::string_view iniOption, std::string_view hostExe) {
  return iniOption.empty() ? HostFilePath(hostExe, LexivetIniName) : std::string(iniOption);
}

TLexivetIniSettings ReadLexivetIni(TCustomIniFile& ini, std::string_view hostExe) {
  const std::string_view section = LexivetIniSection;
  TLexivetIniSettings s;
  s.EnableAutoCorrect = ini.ReadBool(section, IniEnableAutoCorrect, s.EnableAutoCorrect);
  s.EnableWordCustom = ini.ReadBool(section, IniEnableWordCustom, s.EnableWordCustom);
  s.ShowOptions = ini.ReadBool(section, IniShowOptions, s.ShowOptions);
  s.ShowHelp = ini.ReadBool(section, IniShowHelp, s.ShowHelp);
  s.ShowAdd = ini.ReadBool(section, IniShowAdd, s.ShowAdd);
  s.DictionaryDirectory = ini.ReadString(section, IniDictionaryDirectory, "");
  s.ConfigFromFile = ini.ReadBool(section, IniConfigFromFile, s.ConfigFromFile);
  s.ConfigFile = ini.ReadString(section, IniConfigFile, DefaultSpellConfigFile);
  s.UseCustomSuggestions = ini.ReadBool(section, IniUseCustomSuggestions, s.UseCustomSuggestions);
  s.SuggestionsFile =
      ini.ReadString(section, IniSuggestionsFile, HostFilePath(hostExe, DefaultSuggestionsName));
  return s;
}
