// The functions that check a caller's string.
#include <string>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"

std::int32_t __stdcall LexivetString(const char* sOptions, const char* sText, char* sOutput,
                                     std::int32_t MaxLen) {
  return GuardedExport(CheckFailed, [&] {
    return CheckText(OptionsOf(sOptions), sText, TResultBuffer{sOutput, MaxLen});
  });
}

std::int32_t __stdcall LexivetStr(const char* sText, char* sOutput, std::int32_t MaxLen) {
  return GuardedExport(CheckFailed, [&] { return CheckText("", sText, TResultBuffer{sOutput, MaxLen}); });
}

std::int32_t __stdcall LexivetStrSilent(const char* sText, char* sOutput, std::int32_t MaxLen,
                                        std::uint8_t bSilent) {
  return GuardedExport(CheckFailed, [&] {
    return CheckText("sil=" + std::to_string(bSilent), sText, TResultBuffer{sOutput, MaxLen});
  });
}
