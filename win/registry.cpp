#include "win/registry.h"

#include <vector>

#include "base/strings.h"

std::string TRegistry::FullPath(const std::string& key) const {
  if (!key.empty() && key[0] == '\\') return key.substr(1);
  if (CurrentPath_.empty() || key.empty()) return CurrentPath_.empty() ? key : CurrentPath_;
  return CurrentPath_ + "\\" + key;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  const std::string path = FullPath(key);
  HKEY opened = nullptr;
  LONG status;
  if (canCreate) {
    status = RegCreateKeyExA(RootKey, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr);
  } else {
    status = RegOpenKeyExA(RootKey, path.c_str(), 0, KEY_ALL_ACCESS, &opened);
  }
  if (status != ERROR_SUCCESS) return false;
  CloseKey();
  Current_ = opened;
  CurrentPath_ = path;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  const std::string path = FullPath(key);
  HKEY opened = nullptr;
  if (RegOpenKeyExA(RootKey, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  CloseKey();
  Current_ = opened;
  CurrentPath_ = path;
  return true;
}

void TRegistry::CloseKey() {
  if (Current_) RegCloseKey(Current_);
  Current_ = nullptr;
  CurrentPath_.clear();
}

bool TRegistry::KeyExists(const std::string& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(RootKey, FullPath(key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

bool TRegistry::DeleteKey(const std::string& key) {
  return RegDeleteTreeA(RootKey, FullPath(key).c_str()) == ERROR_SUCCESS;
}

bool TRegistry::ValueExists(const std::string& name) {
  return Current_ &&
         RegQueryValueExA(Current_, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool TRegistry::DeleteValue(const std::string& name) {
  return Current_ && RegDeleteValueA(Current_, name.c_str()) == ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const std::string& name) {
  DWORD type = 0;
  if (!Current_ ||
      RegQueryValueExA(Current_, name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
    return rdUnknown;
  switch (type) {
    case REG_SZ:
      return rdString;
    case REG_EXPAND_SZ:
      return rdExpandString;
    case REG_DWORD:
      return rdInteger;
    case REG_BINARY:
      return rdBinary;
    default:
      return rdUnknown;
  }
}

std::string TRegistry::ReadString(const std::string& name) {
  if (!Current_) throw ERegistryException("No registry key is open");
  DWORD type = 0;
  DWORD size = 0;
  LONG status = RegQueryValueExA(Current_, name.c_str(), nullptr, &type, nullptr, &size);
  if (status == ERROR_FILE_NOT_FOUND) return {};
  if (status != ERROR_SUCCESS) throw ERegistryException("Cannot read value " + name);
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw ERegistryException("Invalid data type for '" + name + "'");
  if (size > MaxStringBytes) throw ERegistryException("Value " + name + " is too long");
  std::vector<char> buffer(size + 1, '\0');
  status =
      RegQueryValueExA(Current_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  if (status != ERROR_SUCCESS) throw ERegistryException("Cannot read value " + name);
  // The stored bytes need not end in a terminator; stop at the first one inside them.
  std::string value(buffer.data(), std::min<std::size_t>(size, buffer.size() - 1));
  const std::size_t end = value.find('\0');
  if (end != std::string::npos) value.resize(end);
  return value;
}

std::int32_t TRegistry::ReadInteger(const std::string& name) {
  if (!Current_) throw ERegistryException("No registry key is open");
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof(value);
  const LONG status =
      RegQueryValueExA(Current_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value))
    throw ERegistryException("Invalid data type for '" + name + "'");
  return static_cast<std::int32_t>(value);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  if (!Current_ ||
      RegSetValueExA(Current_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
    throw ERegistryException("Failed to set data for '" + name + "'");
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
  const auto data = static_cast<DWORD>(value);
  if (!Current_ || RegSetValueExA(Current_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                                  sizeof(data)) != ERROR_SUCCESS)
    throw ERegistryException("Failed to set data for '" + name + "'");
}

namespace {

// Lists names one index at a time until the registry has no more; ERROR_MORE_DATA cannot happen
// because the buffer holds the longest name the registry allows.
template <class TEnumerate>
void ListNames(HKEY key, TStrings& names, TEnumerate enumerate) {
  names.Clear();
  if (!key) return;
  std::vector<char> name(TRegistry::MaxNameChars + 1);
  for (DWORD index = 0; index < TRegistry::MaxListedNames; ++index) {
    DWORD length = static_cast<DWORD>(name.size());
    if (enumerate(key, index, name.data(), &length) != ERROR_SUCCESS) break;
    names.Add(std::string(name.data(), length));
  }
}

}  // namespace

void TRegistry::GetKeyNames(TStrings& names) {
  ListNames(Current_, names, [](HKEY key, DWORD index, char* name, DWORD* length) {
    return RegEnumKeyExA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
}

void TRegistry::GetValueNames(TStrings& names) {
  ListNames(Current_, names, [](HKEY key, DWORD index, char* name, DWORD* length) {
    return RegEnumValueA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
  });
}
