// The functions that check another program's edit control by its window handle.
#include <string>

#include "apps/spelllib/check_edit_handle.h"
#include "apps/spelllib/check_text.h"
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"

std::int32_t __stdcall LexivetHandle(const char* sOptions, HWND wHandle, std::int32_t CheckSelectedOnly) {
  return GuardedExport(CheckFailed,
                       [&] { return CheckEditHandle(OptionsOf(sOptions), wHandle, CheckSelectedOnly != 0); });
}

std::int32_t __stdcall LexivetCtrl(HWND wHandle) {
  return GuardedExport(CheckFailed, [&] { return CheckEditHandle("", wHandle, false); });
}

std::int32_t __stdcall LexivetCtrlSilent(HWND wHandle, std::uint8_t bSilent) {
  return GuardedExport(CheckFailed,
                       [&] { return CheckEditHandle("sil=" + std::to_string(bSilent), wHandle, false); });
}

// The option string is not read: see CheckEditHandleDirect.
std::int32_t __stdcall LexivetHandleDirect(const char*, HWND wHandle, std::int32_t CheckSelectedOnly) {
  return GuardedExport(CheckFailed, [&] { return CheckEditHandleDirect(wHandle, CheckSelectedOnly != 0); });
}
