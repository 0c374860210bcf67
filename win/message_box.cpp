#include "win/message_box.h"

#include "win/application.h"
#include "win/interface_text.h"

TMessageBoxSeam::TValue TMessageBoxSeam::BuiltIn() {
  // Box texts are in the interface language, whose code page need not be the system's: through
  // the wide call a Russian box reads as Cyrillic on a Western system too.
  return [](HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
    return MessageBoxW(owner, WindowTextToWide(owner, text).c_str(), WindowTextToWide(owner, caption).c_str(),
                       flags);
  };
}

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
  return TPlatformSeam<TMessageBoxSeam>::Current()(owner, text, caption, flags);
}

void ShowMessage(const std::string& text) {
  Application.MessageBox(text, Application.Title, MB_OK);
}
