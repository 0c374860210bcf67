#include "win/message_box.h"

#include "win/application.h"

TMessageBoxSeam::TValue TMessageBoxSeam::BuiltIn() {
  return [](HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
    return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
  };
}

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
  return TPlatformSeam<TMessageBoxSeam>::Current()(owner, text, caption, flags);
}

void ShowMessage(const std::string& text) {
  Application.MessageBox(text, Application.Title, MB_OK);
}
