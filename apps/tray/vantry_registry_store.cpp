#include "apps/tray/vantry_registry_store.h"

#include <string>

TVantryRegistryStore::TVantryRegistryStore() {
  const std::string key = VantrySettingsKey;
  if (!Registry_.OpenKey(key, true)) throw ERegistryException("Cannot open key " + key);
}

TStoredKind TVantryRegistryStore::Kind(std::string_view name) {
  const std::string value(name);
  if (!Registry_.ValueExists(value)) return TStoredKind::Missing;
  switch (Registry_.GetDataType(value)) {
    case rdString:
      return TStoredKind::Text;
    case rdInteger:
      return TStoredKind::Integer;
    default:
      return TStoredKind::Other;
  }
}

std::string TVantryRegistryStore::ReadText(std::string_view name) {
  return Registry_.ReadString(std::string(name));
}

std::int32_t TVantryRegistryStore::ReadInteger(std::string_view name) {
  return Registry_.ReadInteger(std::string(name));
}

void TVantryRegistryStore::WriteText(std::string_view name, std::string_view value) {
  Registry_.WriteString(std::string(name), std::string(value));
}

void TVantryRegistryStore::WriteInteger(std::string_view name, std::int32_t value) {
  Registry_.WriteInteger(std::string(name), value);
}
