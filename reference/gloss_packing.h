#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Definitions (glosses) are stored packed: 204 frequent English fragments are replaced by one-byte
// codes, and every character that is neither plain text nor a code is escaped with "/".

// The packing's first step: plain characters stay, an underscore becomes a blank, a grave accent an
// apostrophe, and every other character is written as "/" and the character.
std::string EscapeGloss(std::string_view text);

// The packed bytes followed by a closing 0 byte; never longer than 2n + 1 bytes for n characters.
std::string PackGloss(std::string_view text);

struct TUnpackedGloss {
  bool Complete = false;       // the closing 0 byte was reached within the limits
  std::size_t PackedSize = 0;  // bytes read, the closing 0 byte included
};

// Unpacks up to the closing 0 byte. Stops incomplete when the packed bytes end first or the text
// would grow past `maxLength` characters, so neither buffer is ever overrun.
TUnpackedGloss UnpackGloss(std::span<const std::uint8_t> packed, std::string& text, std::size_t maxLength);
