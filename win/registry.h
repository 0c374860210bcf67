#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "base/win/windows_api.h"

class TStrings;

class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// One open key at a time under a root key (the current user's by default). Reads raise
// ERegistryException when a value is missing or of another type and writes raise when the
// system refuses them, so a failure is never taken for success.
class TRegistry {
 public:
  TRegistry() = default;
  explicit TRegistry(HKEY root) : RootKey(root) {}
  ~TRegistry() { CloseKey(); }
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey = HKEY_CURRENT_USER;
  // Opens a key below the root (or below the open key for a relative path without a leading
  // backslash); creates it when asked. False when it cannot be opened.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  void CloseKey();
  bool HasCurrentKey() const { return Current_ != nullptr; }
  const std::string& CurrentPath() const { return CurrentPath_; }

  bool KeyExists(const std::string& key);
  bool DeleteKey(const std::string& key);
  bool ValueExists(const std::string& name);
  bool DeleteValue(const std::string& name);
  TRegDataType GetDataType(const std::string& name);

  // A missing value reads as the empty string; a value of another type raises.
  std::string ReadString(const std::string& name);
  // A missing value or one that is not an integer raises.
  std::int32_t ReadInteger(const std::string& name);
  bool ReadBool(const std::string& name) { return ReadInteger(name) != 0; }
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, std::int32_t value);
  void WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

  // Names of the open key's sub-keys and values, in the order the registry lists them (which need
  // not be the order of writing: Wine sorts "F10" before "F2"). Nothing when no key is open.
  void GetKeyNames(TStrings& names);
  void GetValueNames(TStrings& names);

  // Strings longer than this are refused as damaged settings.
  static constexpr DWORD MaxStringBytes = 64 * 1024;
  // Longest key or value name the registry allows, and a bound on the names listed of one key.
  static constexpr DWORD MaxNameChars = 16383;
  static constexpr DWORD MaxListedNames = 100000;

 private:
  std::string FullPath(const std::string& key) const;

  HKEY Current_ = nullptr;
  std::string CurrentPath_;
};
