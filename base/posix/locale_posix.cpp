#include <clocale>

#include "base/platform_services.h"

// Without a system number format the C library's locale answers; text is Western European.
TLocaleSeam::TValue TLocaleSeam::BuiltIn() {
  return [] {
    TLocaleValues values;
    const std::lconv* conv = std::localeconv();
    if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != 0)
      values.DecimalSeparator = conv->decimal_point[0];
    return values;
  };
}
