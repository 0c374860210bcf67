#include "win/message_box.h"

#include "win/application.h"

namespace {
TMessageBoxHandler& Handler() {
  static TMessageBoxHandler handler;
  return handler;
}
}  // namespace

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags) {
  if (Handler()) return Handler()(owner, text, caption, flags);
  return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

void ShowMessage(const std::string& text) {
  Application.MessageBox(text, Application.Title, MB_OK);
}

TMessageBoxOverride::TMessageBoxOverride(TMessageBoxHandler handler) : Saved_(std::move(Handler())) {
  Handler() = std::move(handler);
}

TMessageBoxOverride::~TMessageBoxOverride() {
  Handler() = std::move(Saved_);
}
