#include "spell/win/registry_string.h"

#include <vector>

bool ReadRegistryString(HKEY Key, const std::string& Name, std::string& Value) {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(Key, Name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if ((type != REG_SZ && type != REG_EXPAND_SZ) || size > MaxRegistryStringBytes) return false;
  std::vector<char> buffer(size + 1, '\0');
  // The value may change between the two calls; the second one is bounded by the buffer all the same.
  DWORD read = size;
  if (RegQueryValueExA(Key, Name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &read) !=
      ERROR_SUCCESS)
    return false;
  if (read > size) return false;
  // A stored string need not end with its zero, and may carry several.
  std::size_t length = read;
  while (length > 0 && buffer[length - 1] == '\0') --length;
  Value.assign(buffer.data(), length);
  return true;
}
