#include "spell/win/win_spell_platform.h"

#include "base/ansi_string.h"
#include "base/platform_services.h"
#include "base/strings.h"
#include "spell/win/registry_config_backend.h"
#include "spell/win/registry_string.h"
#include "win/application.h"
#include "win/message_box.h"
#include "win/screen.h"

bool TWinSpellPlatform::WaitForMessages() {
  if (Application.Terminated()) return false;
  // Counted as a loop of its own, so that a quit message reaching it is handed on to the outer ones.
  TApplication::TLoopScope loop(Application);
  // Handles one message, or waits for the next one when none is there.
  Application.HandleMessage();
  return !Application.Terminated();
}

// The box stands over whatever window is active, the program's once the spelling dialog has closed,
// so it takes the code page of the component's texts rather than its owner's.
bool TWinSpellPlatform::AskYesNo(const std::string& Text, const std::string& Caption, int CodePage) {
  return Application.MessageBox(Text, Caption, MB_YESNO | MB_ICONINFORMATION, CodePage) == IDYES;
}

void TWinSpellPlatform::ShowMessage(const std::string& Text, const std::string& Caption, int CodePage) {
  Application.MessageBox(Text, Caption, MB_OK | MB_ICONINFORMATION, CodePage);
}

void TWinSpellPlatform::SetBusyCursor(bool Busy) {
  if (Busy) {
    SavedCursor_ = Screen.Cursor();
    Screen.SetCursor(crHourGlass);
  } else {
    Screen.SetCursor(SavedCursor_);
  }
}

char TWinSpellPlatform::DecimalSeparator() {
  return SystemLocale().DecimalSeparator;
}

void TWinSpellPlatform::ReadMSWordCustomDictionaryList(TStrings& List) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, MSWordCustomDictionariesKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    return;
  // The values are numbered from 1; the first missing or empty one ends the list. Registry values
  // are bounded in number, so the walk ends.
  std::string value;
  for (int number = 1; ReadRegistryString(key, IntToStr(number), value) && !value.empty(); ++number) {
    List.Add(value);
    value.clear();
  }
  RegCloseKey(key);
}

std::unique_ptr<TVerbaConfigBackend> TWinSpellPlatform::OpenRegistryConfig(const std::string& Key,
                                                                           const std::string& Section) {
  return OpenRegistryConfigBackend(Key, Section);
}

TWinSpellPlatform& WinSpellPlatform() {
  static TWinSpellPlatform platform;
  return platform;
}
