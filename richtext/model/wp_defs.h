#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "richtext/model/wp_types.h"

// Process-wide values of the rich-text engine, set once when the program starts and read by every
// layer of the engine and by the editor tools.

// Colour that a character without its own colour shows; colour matching maps it to entry 0.
extern TColor AutomaticColor;
// The markers of editable fields; the editing layer refuses typing them in certain states.
extern char OpeningBracket;
extern char ClosingBracket;
extern TColor MisspellingColor;

// Paper look-up: the Windows paper code of a page size, and the paper-table index in `index`
// (0 when none matches). The RTF reader and the page dialogs call it through this hook.
using TPageSizeLookup = int (*)(int width, int height, int& index);
extern TPageSizeLookup PageSizeLookup;

// The decimal separator of the system, taken when the program starts.
extern char DecimalChar;

// Engine messages are string resources shifted by the interface language's offset, so one language
// switch moves every identifier at once. `StringResources` is the loader, the component's own
// string table unless a program puts another in its place; without one, or for an id without a
// resource, the text is empty.
extern int StringOffset;
extern std::function<bool(int id, std::string& text)> StringResources;
void LoadOffsetString(int id, std::string& text);
// The replaceable loader through which the engine and its dialogs load every text.
using TLoadStringProc = void (*)(int id, std::string& text);
extern TLoadStringProc WPLoadStr;

// Entry i is 2 to the power i; bit i of a 64-bit set lives in 16-bit word i / 16 at entry i % 16.
extern const std::array<std::uint32_t, 32> BitMask;

// Pixels per inch of the screen; the platform sets it when the program starts.
extern int ScreenPixelsPerInch;

extern int FontCacheSize;    // entries of a new document's font metrics cache
extern int DefaultFontSize;  // points, where an attribute's size is 0

extern char BulletChar;
extern std::string BulletFont;

// For the RTF reader: whether a character is a hexadecimal digit, and its value (0 elsewhere).
extern const std::array<bool, 256> HexDigitFlag;
extern const std::array<std::uint8_t, 256> HexDigitValue;

// A group box caption: without surrounding blanks and trailing colons, framed by one blank each side.
// At most 255 characters of the text are considered.
std::string FormatGroupCaption(std::string_view text);
