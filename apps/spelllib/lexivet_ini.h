#pragma once

#include <string>
#include <string_view>

class TCustomIniFile;

// The library's ini file: which commands and features the spelling engine offers to the programs
// that load the library, where dictionaries and the spelling configuration are found, and a
// custom suggestions file. It lies beside the host program (the program that loaded the library,
// not the library itself) unless an option string names another one.

inline constexpr std::string_view LexivetIniName = "Lexivet.ini";
inline constexpr std::string_view LexivetIniSection = "Advanced";
inline constexpr std::string_view DefaultSpellConfigFile = "%AppDir%\\Spell.cfg";
inline constexpr std::string_view DefaultSuggestionsName = "suggestions.adu";

// Keys of the "Advanced" section, in the order they are applied.
inline constexpr std::string_view IniEnableAutoCorrect = "Enable Auto-Correct";
inline constexpr std::string_view IniEnableWordCustom = "Enable MS Word Custom Dictionary";
inline constexpr std::string_view IniShowOptions = "Show Spell Check Options";
inline constexpr std::string_view IniShowHelp = "Show Spell Check Help Button";
inline constexpr std::string_view IniShowAdd = "Show Spell Check Add Button";
inline constexpr std::string_view IniDictionaryDirectory = "Dictionary Directory";
inline constexpr std::string_view IniConfigFromFile = "Load Spell Check Config From File";
inline constexpr std::string_view IniConfigFile = "Spell Check Config File";
inline constexpr std::string_view IniUseCustomSuggestions = "Use Custom Suggestions";
inline constexpr std::string_view IniSuggestionsFile = "Suggestions File";

// `name` in the folder of the host program whose executable is `hostExe`.
std::string HostFilePath(std::string_view hostExe, std::string_view name);

// The ini file a check reads: `iniOption` (the option string's "inifile") when given, else
// Lexivet.ini beside the host program.
std::string IniFilePath(std::string_view iniOption, std::string_view hostExe);

// What one ini file says. Booleans are numbers (0 false, any other true); a missing or non-numeric
// value gives the default, so a missing file reads as all defaults.
struct TLexivetIniSettings {
  bool EnableAutoCorrect = true;
  bool EnableWordCustom = true;
  bool ShowOptions = true;
  bool ShowHelp = true;
  bool ShowAdd = true;
  // Non-empty: the only dictionary folder.
  std::string DictionaryDirectory;
  // The spelling configuration is read from and saved to ConfigFile instead of the registry.
  bool ConfigFromFile = false;
  std::string ConfigFile = std::string(DefaultSpellConfigFile);
  // Custom suggestions replace nothing automatically and come from SuggestionsFile.
  bool UseCustomSuggestions = false;
  std::string SuggestionsFile;

  friend bool operator==(const TLexivetIniSettings&, const TLexivetIniSettings&) = default;
};

TLexivetIniSettings ReadLexivetIni(TCustomIniFile& ini, std::string_view hostExe);
