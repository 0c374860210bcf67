#include "win/file_associate.h"

#include <shlobj.h>

#include "base/string_list.h"
#include "win/registry.h"

namespace {

constexpr char RefusedCharacters[] = "\\/ \t*?";

void WriteDefault(TRegistry& registry, const std::string& key, const std::string& value) {
  if (!registry.OpenKey(key, true)) throw ERegistryException("Failed to create key " + key);
  registry.WriteString("", value);
}

// True when the open key's default value names `keyName`; a value of another kind, or one too
// damaged to read, names nothing.
bool PointsAt(TRegistry& registry, const std::string& keyName) {
  if (registry.GetDataType("") != rdString) return false;
  try {
    return registry.ReadString("") == keyName;
  } catch (const ERegistryException&) {
    return false;
  }
}

}  // namespace

std::string TFileAssociate::CheckedExtension(const std::string& extension) {
  std::string checked = !extension.empty() && extension[0] == '.' ? extension : "." + extension;
  if (checked.size() < 2 || checked[1] == '.' ||
      checked.find_first_of(RefusedCharacters) != std::string::npos)
    throw EFileAssociate("\"" + extension + "\" is not a file extension");
  return checked;
}

void TFileAssociate::Register() {
  RequireKeyName();
  TRegistry registry(Root_);
  const std::string key = "\\" + KeyName;
  WriteDefault(registry, key, TypeName);
  WriteDefault(registry, key + "\\DefaultIcon", IconPath + "," + std::to_string(IconIndex));
  WriteDefault(registry, key + "\\Shell\\" + ShellCommand + "\\Command", CommandLine);
  if (QuickView) WriteDefault(registry, key + "\\QuickView", "*");
  NotifyShell();
}

void TFileAssociate::Associate(const std::string& extension) {
  RequireKeyName();
  TRegistry registry(Root_);
  WriteDefault(registry, "\\" + CheckedExtension(extension), KeyName);
  NotifyShell();
}

bool TFileAssociate::Unassociate(const std::string& extension) {
  const std::string key = "\\" + CheckedExtension(extension);
  TRegistry registry(Root_);
  if (!registry.OpenKey(key, false) || !PointsAt(registry, KeyName)) return false;
  if (!registry.DeleteValue("")) throw ERegistryException("Failed to remove " + key);
  TStringList keys;
  TStringList values;
  registry.GetKeyNames(keys);
  registry.GetValueNames(values);
  registry.CloseKey();
  if (keys.Count() == 0 && values.Count() == 0) registry.DeleteKey(key);
  NotifyShell();
  return true;
}

void TFileAssociate::GetAssociations(TStrings& extensions) {
  extensions.Clear();
  TRegistry registry(Root_);
  if (!registry.OpenKeyReadOnly("\\")) return;
  TStringList keys;
  registry.GetKeyNames(keys);
  for (int index = 0; index < keys.Count(); ++index) {
    const std::string& name = keys[index];
    if (name.size() < 2 || name[0] != '.') continue;
    TRegistry extension(Root_);
    if (extension.OpenKeyReadOnly("\\" + name) && PointsAt(extension, KeyName)) extensions.Add(name);
  }
}

void TFileAssociate::RequireKeyName() const {
  if (KeyName.empty()) throw EFileAssociate("The document type has no key name");
}

void TFileAssociate::NotifyShell() {
  SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}
