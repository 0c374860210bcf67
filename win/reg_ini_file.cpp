#include "win/reg_ini_file.h"

#include "base/string_list.h"
#include "win/registry.h"

TRegIniFile::TRegIniFile(std::string keyPath, HKEY root) : TCustomIniFile(std::move(keyPath)), Root_(root) {}

std::string TRegIniFile::SectionPath(std::string_view section) const {
  std::string path = FileName();
  if (!path.empty() && path[0] == '\\') path.erase(0, 1);
  if (section.empty()) return path;
  if (!path.empty()) path += '\\';
  return path.append(section);
}

std::string TRegIniFile::ReadString(std::string_view section, std::string_view ident,
                                    std::string_view fallback) {
  TRegistry registry(Root_);
  const std::string name(ident);
  if (!registry.OpenKeyReadOnly(SectionPath(section)) || registry.GetDataType(name) != rdString)
    return std::string(fallback);
  try {
    return registry.ReadString(name);
  } catch (const ERegistryException&) {
    return std::string(fallback);  // an over-long or unreadable value counts as damaged
  }
}

void TRegIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  TRegistry registry(Root_);
  if (!registry.OpenKey(SectionPath(section), true))
    throw ERegistryException("Failed to create key " + SectionPath(section));
  registry.WriteString(std::string(ident), std::string(value));
}

void TRegIniFile::ReadSection(std::string_view section, TStrings& keys) {
  TRegistry registry(Root_);
  keys.Clear();
  if (registry.OpenKeyReadOnly(SectionPath(section))) registry.GetValueNames(keys);
}

void TRegIniFile::ReadSections(TStrings& sections) {
  TRegistry registry(Root_);
  sections.Clear();
  if (registry.OpenKeyReadOnly(SectionPath({}))) registry.GetKeyNames(sections);
}

void TRegIniFile::ReadSectionValues(std::string_view section, TStrings& values) {
  TStringList names;
  ReadSection(section, names);
  values.Clear();
  for (int index = 0; index < names.Count(); ++index)
    values.Add(names[index] + "=" + ReadString(section, names[index], ""));
}

void TRegIniFile::EraseSection(std::string_view section) {
  if (section.empty()) return;  // no section: the whole key is not the caller's to erase this way
  TRegistry(Root_).DeleteKey("\\" + SectionPath(section));
}

void TRegIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  TRegistry registry(Root_);
  if (registry.OpenKey(SectionPath(section), false)) registry.DeleteValue(std::string(ident));
}
