#pragma once

#include <array>
#include <span>

// The captions of the commands the suite's programs share (the File, Edit and Tools menus' common
// entries) in the interface languages, in the order of the suite's language list (code page 1252):
// English, Danish, Dutch, French, German, Italian, Brazilian Portuguese, Portuguese, Spanish,
// Swedish. A program looks its captions up here before its own table.
using TCommandWordings = std::array<const char*, 10>;

std::span<const TCommandWordings> CommonCommandWordings();
