#pragma once

#include <string>
#include <string_view>

#include "base/ini_file.h"
#include "base/win/windows_api.h"

// Ini-style settings in the registry: the file name is a key below the root (a leading backslash
// is allowed), each section a sub-key of it and each value a string (REG_SZ), so integers and
// Booleans are stored as decimal text. Reads never raise: a missing key or value, a value of
// another type or one the registry will not give reads as the fallback. Writes raise
// ERegistryException when the system refuses them. Names are listed in the order the registry
// lists them.
class TRegIniFile : public TCustomIniFile {
 public:
  explicit TRegIniFile(std::string keyPath, HKEY root = HKEY_CURRENT_USER);

  HKEY RootKey() const { return Root_; }

  std::string ReadString(std::string_view section, std::string_view ident,
                         std::string_view fallback) override;
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
  // Value names of the section.
  void ReadSection(std::string_view section, TStrings& keys) override;
  // Sub-keys of the key.
  void ReadSections(TStrings& sections) override;
  // "Name=Value" items of the section; a value that is not a string shows as empty.
  void ReadSectionValues(std::string_view section, TStrings& values) override;
  // Removes the section's key with everything below it.
  void EraseSection(std::string_view section) override;
  void DeleteKey(std::string_view section, std::string_view ident) override;
  // Every write reaches the registry at once; nothing waits.
  void UpdateFile() override {}

 private:
  // The section's key, from the root; the key itself for an empty section name.
  std::string SectionPath(std::string_view section) const;

  HKEY Root_;
};
