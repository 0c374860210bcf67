#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "richtext/editor/set_mode_control.h"

// The page a Format command works on: its attribute facade, whether text is selected, whether the
// text may change at all, and how the page is marked modified.
struct TFormatTarget {
  TWPSetModeControl& Facade;
  bool HasSelection = false;
  bool ReadOnly = false;
  std::function<void()> SetModified;
};

// The Format menu's and Format tool bar's commands on the active page. The facade applies each
// write through the page's change protocol, so a read-only text keeps its attributes; such a page is
// never marked modified by these commands either.
namespace FormatCommands {

inline constexpr int MinFontSize = 1;
inline constexpr int MaxFontSize = 250;
// The sizes the font size list offers; others are typed.
inline constexpr std::array<int, 16> FontSizeListItems = {8,  9,  10, 11, 12, 14, 16, 18,
                                                          20, 22, 24, 26, 28, 36, 48, 72};
// The size a font size text without a number stands for.
inline constexpr int FallbackFontSize = 10;
// One step of Indent and Undent: half an inch.
inline constexpr int IndentStep = 720;
// The indent a Format Style adds per level.
inline constexpr int StyleIndentStep = 360;
inline constexpr int FormatStyleCount = 6;
// Black as a highlight: near enough to black to look it, distinct from "no highlight".
inline constexpr TColor HighlightBlack = 0x010101;

// A style bit switched on when its button is down after the click, off when it is up.
void ToggleStyle(TFormatTarget& page, WrtStyle bit, bool down);
// 0 left, 1 centred, 2 right, 3 justified.
void SetAlignment(TFormatTarget& page, int alignment);
// An empty name changes nothing.
void SetFontName(TFormatTarget& page, const std::string& name);
// The size a font size text asks for: its number kept within 1 to 250, 10 without one.
int FontSizeOf(std::string_view text);
// Applies the size the text asks for; the answer is the text the size list must show (the corrected
// number). An empty text changes nothing and is answered as it is.
std::string SetFontSize(TFormatTarget& page, const std::string& text);
// One point larger (up to 250) or smaller (down to 1).
void StepFontSize(TFormatTarget& page, int step);
// Bullets or numbers when the button is down after the click, no numbering when it is up.
void SetBullets(TFormatTarget& page, bool down);
void SetNumbering(TFormatTarget& page, bool down);
void Indent(TFormatTarget& page);
// Half an inch less, never below 0.
void Undent(TFormatTarget& page);
// Tag 0 is the default style, 1 to 6 the format styles: bold for 1 only, and from 2 on a left indent
// of 360 twips per level above 1 with a right indent of 360 per level; no first-line indent.
void ApplyFormatStyle(TFormatTarget& page, int tag);
// The text colour, added to the document's colour table when missing (EInvalidWPColor when the
// table is full).
void SetFontColor(TFormatTarget& page, TColor color);
// The highlight of the selected text; nothing without a selection. Black highlights as 0x010101,
// since colour-table entry 0 means no highlight.
void SetHighlightColor(TFormatTarget& page, TColor color);
// Takes the highlight off the selected text; nothing without a selection.
void RemoveHighlight(TFormatTarget& page);

}  // namespace FormatCommands
