#pragma once

#include "apps/tray/vantry_settings.h"
#include "win/registry.h"

// The settings' key in the current user's registry, created when missing. Text is kept as strings and
// integers as 32-bit numbers, as other programs that read the key expect them.
class TVantryRegistryStore : public TVantrySettingsStore {
 public:
  // Raises ERegistryException when the key can be neither opened nor created.
  TVantryRegistryStore();

  TStoredKind Kind(std::string_view name) override;
  std::string ReadText(std::string_view name) override;
  std::int32_t ReadInteger(std::string_view name) override;
  void WriteText(std::string_view name, std::string_view value) override;
  void WriteInteger(std::string_view name, std::int32_t value) override;

 private:
  TRegistry Registry_;
};
