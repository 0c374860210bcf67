#include "base/platform_services.h"
#include "win/windows_api.h"

namespace {

constexpr int kDecimalBuffer = 8;

}  // namespace

// The user's number format from the system (the C runtime's locale always answers "."), and the
// system's ANSI code page.
TLocaleSeam::TValue TLocaleSeam::BuiltIn() {
  return [] {
    TLocaleValues values;
    char buffer[kDecimalBuffer] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, kDecimalBuffer) > 1)
      values.DecimalSeparator = buffer[0];
    values.AnsiCodePage = static_cast<int>(GetACP());
    return values;
  };
}
