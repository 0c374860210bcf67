#include "common/win/show_error_box.h"

#include <string>

#include "common/error_box_text.h"
#include "common/win/app_dir.h"
#include "common/win/force_foreground_window.h"
#include "win/application.h"
#include "win/message_box.h"

void ShowErrorBox(const std::exception& error, std::string_view displayName) {
  const std::string text = ErrorBoxText(error, displayName, AppDir());
  ForceForegroundWindow(Application.Handle());
  ShowMessageBox(nullptr, text, std::string(displayName), MB_TASKMODAL | MB_ICONERROR);
}
