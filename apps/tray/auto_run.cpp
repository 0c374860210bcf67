#include "apps/tray/auto_run.h"

#include "win/registry.h"

bool IsAutoRunSet() {
  TRegistry registry;
  return registry.OpenKeyReadOnly(AutoRunKey) && registry.ValueExists(AutoRunValue);
}

void SetAutoRun(bool on) {
  TRegistry registry;
  const std::string key = AutoRunKey;
  if (!registry.OpenKey(key, true)) throw ERegistryException("Cannot open key " + key);
  if (on) {
    registry.WriteString(AutoRunValue, AutoRunCommand());
  } else if (registry.ValueExists(AutoRunValue) && !registry.DeleteValue(AutoRunValue)) {
    throw ERegistryException("Cannot delete " + std::string(AutoRunValue));
  }
}

std::string AutoRunCommand() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return "\"" + std::string(path, length) + "\"";
}
