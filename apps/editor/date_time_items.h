#pragma once

#include <array>
#include <string>

#include "base/date_time.h"

// The Insert menu's five date and time forms: what each item inserts and the caption that shows it.
namespace DateTimeItems {

inline constexpr int Count = 5;

// The text item `index` (0 to 4) inserts for the moment and locale; the fourth ends with a line
// break, so the text after it starts a new paragraph.
std::string Text(int index, TDateTime moment, const TLocaleValues& locale);
// The item's caption: its number as the access key, then the text (the fourth without its line
// break); "&" in a date stays visible.
std::string Caption(int index, TDateTime moment, const TLocaleValues& locale);

}  // namespace DateTimeItems
