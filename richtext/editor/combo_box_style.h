#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "richtext/model/wp_events.h"

// What a stand-alone tool list is: which items it makes, how it draws them, what a choice sends to
// the editor and which shown values (tool message 47108) it follows.
enum TWPComboBoxStyle {
  cbsStandard,
  cbsPrinterFonts,
  cbsScreenFonts,
  cbsAnyFonts,
  cbsTrueTypeFonts,
  cbsFontSize,
  cbsFontSizeManual,
  cbsColor,
  cbsBKColor,
  cbsParColor,
  cbsHtmlFontSize,
  cbsParAlignment,
};

enum class TComboDrawing { List, Font, Size, Color };
// Where a style's items come from when the style is set.
enum class TComboItems { None, PrinterFonts, ScreenFonts, TrueTypeFonts, Fixed };

struct TComboStyleTraits {
  TComboItems Items;
  TComboDrawing Drawing;
  // The selection code a choice sends; 0 sends nothing.
  TWpSelNr ChoiceCode;
  // The code of the shown values the list follows. The same as the choice's: an editor shows sizes
  // under the size code and the alignment under the alignment code, whatever kind of list shows them.
  TWpSelNr ShowCode;
};

TComboStyleTraits ComboStyleTraits(TWPComboBoxStyle style);

// The fixed items of the size, colour and alignment styles; empty for the others.
std::vector<std::string> FixedComboItems(TWPComboBoxStyle style);

// The number a choice sends: the alignment's item index, else the item's text as a number (0 when
// it is none).
int ComboChoiceNumber(TWPComboBoxStyle style, std::string_view text, int itemIndex);
