#pragma once

#include "spell/spell_platform.h"

// The spelling component on Windows: waits on the application's message loop, asks and tells
// through message boxes, shows the hourglass through the screen cursor, reads the user's number
// format and the registry. Every Windows program that links the library has it installed as the
// spelling platform (spell/win/platform_defaults.cpp).
class TWinSpellPlatform : public TSpellPlatform {
 public:
  // Where Microsoft Word lists its custom dictionaries, below HKEY_CURRENT_USER.
  static constexpr const char* MSWordCustomDictionariesKey =
      "Software\\Microsoft\\Shared Tools\\Proofing Tools\\Custom Dictionaries";

  bool WaitForMessages() override;
  bool AskYesNo(const std::string& Text, const std::string& Caption, int CodePage) override;
  void ShowMessage(const std::string& Text, const std::string& Caption, int CodePage) override;
  void SetBusyCursor(bool Busy) override;
  char DecimalSeparator() override;
  void ReadMSWordCustomDictionaryList(TStrings& List) override;
  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                          const std::string& Section) override;

 private:
  int SavedCursor_ = 0;
};

TWinSpellPlatform& WinSpellPlatform();
