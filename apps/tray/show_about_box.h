#pragma once

#include <string>

#include "apps/tray/about_dialog_ctrl.h"
#include "base/win/windows_api.h"

class TLangDispatcher;

// Shows the About dialog modally, with no owner, and frees it when it closes. `firm` chooses the
// layout of the edition made for a firm, `style` whether the form is arranged for the edition and
// brought to the foreground. The dialog's caption follows `languages` when given.
void ShowAboutBox(const std::string& title, const std::string& version, const std::string& copyright,
                  HICON icon, bool firm, const std::string& url, TLangDispatcher* languages = nullptr,
                  TAboutBoxStyle style = TAboutBoxStyle::ArrangedInFront);
