#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/ini_file.h"
#include "base/strings.h"

// Settings kept as a registry keeps them: names exactly as written (blanks included, no trimming as
// an ini file would), and each section's names listed sorted, as Wine lists a key's values.
class TExactSettingsStore : public TCustomIniFile {
 public:
  TExactSettingsStore() : TCustomIniFile("exact") {}

  std::string ReadString(std::string_view section, std::string_view ident,
                         std::string_view fallback) override {
    const auto found = Section(section).find(std::string(ident));
    return found == Section(section).end() ? std::string(fallback) : found->second;
  }
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override {
    Sections[std::string(section)][std::string(ident)] = std::string(value);
  }
  void ReadSection(std::string_view section, TStrings& keys) override {
    keys.Clear();
    for (const auto& [name, value] : Section(section)) keys.Add(name);
  }
  void ReadSections(TStrings& sections) override {
    sections.Clear();
    for (const auto& [name, values] : Sections) sections.Add(name);
  }
  void ReadSectionValues(std::string_view section, TStrings& values) override {
    values.Clear();
    for (const auto& [name, value] : Section(section)) values.Add(name + "=" + value);
  }
  void EraseSection(std::string_view section) override { Sections.erase(std::string(section)); }
  void DeleteKey(std::string_view section, std::string_view ident) override {
    Sections[std::string(section)].erase(std::string(ident));
  }
  void UpdateFile() override {}

  std::map<std::string, std::map<std::string, std::string>> Sections;

 private:
  std::map<std::string, std::string>& Section(std::string_view section) {
    return Sections[std::string(section)];
  }
};
