#include "richtext/editor/tool_bar_hints.h"

#include <algorithm>
#include <array>

#include "base/strings.h"

namespace {

constexpr std::string_view kHintPrefix = "WPI_";

struct THintLine {
  std::string_view Key;
  std::string_view Text;
};

// A key given alone shows itself as its text.
constexpr std::array<THintLine, 74> kDefaultHints = {{
    {"FontSelection", "Character font"},
    {"FontSizeSelection", "Character size"},
    {"FontColorSelection", "Character color"},
    {"FontBKColorSelection", "Character background color"},
    {"ParColorSelection", "Paragraph color"},
    {"ParStyleSelection", "Paragraph style"},
    {"Normal", {}},
    {"Bold", {}},
    {"Italic", {}},
    {"Under", "Underline"},
    {"Hyperlink", {}},
    {"StrikeOut", "Strike out"},
    {"Sub", "Subscript"},
    {"Super", "Superscript"},
    {"Hidden", "Hidden Text"},
    {"RTFCode", "Embedded RTF Code"},
    {"Left", "Left aligned"},
    {"Right", "Right aligned"},
    {"Justified", "Justified Text"},
    {"Center", "Centered Text"},
    {"Copy", "Copy to clipboard"},
    {"Cut", "Cut to clipboard"},
    {"Paste", "Paste from clipboard"},
    {"SelAll", "Select all"},
    {"HideSel", "Hide selection"},
    {"Undo", {}},
    {"Find", {}},
    {"Replace", {}},
    {"Spell", "Lexivet"},
    {"Exit", {}},
    {"New", {}},
    {"Open", {}},
    {"Save", {}},
    {"Close", {}},
    {"Print", {}},
    {"PrintSetup", "Printer setup"},
    {"Next", {}},
    {"Prev", {}},
    {"Add", {}},
    {"Del", "Delete"},
    {"Edit", {}},
    {"Cancel", {}},
    {"ToStart", "First"},
    {"ToEnd", "Last"},
    {"Post", {}},
    {"PriorPage", "Prior page"},
    {"NextPage", "Next page"},
    {"ZoomIn", "Zoom in"},
    {"ZoomOut", "Zoom out"},
    {"FitWidth", "Full width"},
    {"FitHeight", "Full height"},
    {"Bullets", {}},
    {"Numbers", {}},
    {"IncIndent", "Increment indent / outline"},
    {"DecIndent", "Decrement indent / outline"},
    {"CreateTable", "Create a table"},
    {"SelRow", "Select Row"},
    {"SelCol", "Select Column"},
    {"DelRow", "Delete Row"},
    {"InsRow", "Insert Row"},
    {"DelCol", "Delete Column"},
    {"InsCol", "Insert Column"},
    {"CombineCell", "Merge cells"},
    {"SplitCell", "Split cells"},
    {"BOff", "All borders off"},
    {"BOn", "All borders on"},
    {"BInner", "Inner borders on"},
    {"BOuter", "Outer borders on"},
    {"BLeft", "Left borders"},
    {"BRight", "Right borders"},
    {"BTop", "Top borders"},
    {"BBottom", "Bottom borders"},
    {"ParProtect", "Protect this paragraph"},
    {"ParKeep", "Keep this paragraph together"},
}};

}  // namespace

void EnsureDefaultToolHints(TStrings& hints) {
  if (hints.Count() != 0) return;
  const TStringsUpdate update(hints);
  for (const THintLine& line : kDefaultHints) {
    const std::string_view text = line.Text.empty() ? line.Key : line.Text;
    hints.Add(std::string(kHintPrefix) + std::string(line.Key) + "=" + std::string(text));
  }
}

std::string ToolButtonHintKey(std::string_view bitmapName) {
  return std::string(kHintPrefix) +
         std::string(bitmapName.substr(std::min(bitmapName.size(), kHintPrefix.size())));
}

std::string ToolListHintKey(std::string_view listKey) {
  return std::string(kHintPrefix) + std::string(listKey);
}

std::string ToolHintFor(const TStrings& hints, std::string_view key) {
  return hints.Values(key);
}
