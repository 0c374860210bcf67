#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "richtext/model/wp_events.h"
#include "richtext/model/wp_types.h"

// The editor tool bar's fixed button table, the icon sets that choose from it, and the lists it can
// show. A button is a group code and a number from 1; the editor's command dispatch acts on the pair.
namespace ToolGroup {
constexpr int Character = 256;
constexpr int Alignment = 512;
constexpr int Edit = 768;
constexpr int File = 1024;
constexpr int ViewPrint = 1280;
constexpr int Database = 1536;
constexpr int Paragraph = 1792;
constexpr int Table = 2048;
constexpr int Outline = 2304;
}  // namespace ToolGroup

// Selection codes a list choice or a button press reports.
namespace ToolSelection {
constexpr TWpSelNr FontName = 1;
constexpr TWpSelNr FontSize = 2;
constexpr TWpSelNr FontColor = 3;
constexpr TWpSelNr BackgroundColor = 4;
constexpr TWpSelNr ParStyle = 5;
constexpr TWpSelNr ButtonDown = 6;
constexpr TWpSelNr ButtonUp = 7;
constexpr TWpSelNr ParColor = 10;
constexpr TWpSelNr ParAlignment = 11;
}  // namespace ToolSelection

// Which of the seven set properties holds a button's element.
enum class TToolIconSet { Status, Action, Database, Edit, Table, Outline };

struct TTbBtnSty {
  std::string_view Bitmap;  // also the button's name; its hint key follows from it
  int Group;
  int Number;
  std::string_view Code;  // a short name; nothing chooses buttons by it
  TToolIconSet Set;
  std::uint32_t Element;
};

inline constexpr std::size_t kToolButtonTableSize = 69;
extern const std::array<TTbBtnSty, kToolButtonTableSize> ToolButtonTable;

// The seven set properties of a tool bar, with the defaults a new tool bar starts with.
struct TWPToolIconSets {
  TwpTbIcons Status = SelBold | SelItalic | SelUnder | SelLeft | SelRight | SelBlock | SelCenter;
  TwpTbIcons2 Action = SelPrint | SelPrintSetup;
  TwpTbIcons3 Database = 0;
  TwpTbIcons4 Edit = SelCopy | SelCut | SelPaste | SelFind | SelReplace;
  TwpTbIcons5 Table = 0;
  TwpTbIcons6 Outline = 0;
  TwpTbListboxen ListBoxes = SelFontName | SelFontSize | SelFontColor | SelParColor;

  bool Contains(const TTbBtnSty& button) const;
  bool operator==(const TWPToolIconSets&) const = default;
};

// The sets of a page preview's tool bar: its page, zoom and print buttons, and no lists.
TWPToolIconSets PreviewIconSets(const TWPToolIconSets& sets);

// One entry of a tool bar's button list.
struct TToolButtonEntry {
  std::string Name;
  int CommandIndex = 0;
  int Group = 0;
  int Number = 0;
};

inline constexpr std::size_t kMaxToolButtons = 89;

// The buttons the sets choose, in table order, at most kMaxToolButtons.
std::vector<TToolButtonEntry> ChooseToolButtons(const TWPToolIconSets& sets);

// The speed-button group of the button at 0-based `position` of the list: the alignment buttons
// exclude one another, every other button toggles alone.
int ToolButtonGroupIndex(int group, std::size_t position);
// Buttons and lists carry their place in the tag; a button's tag is its position + this.
inline constexpr int kToolButtonTagBase = 10;

// The lists a tool bar can show, in the order it makes them.
struct TToolListKind {
  TWpTbListbox Element;
  int Tag;
  TWpSelNr Code;
  std::string_view HintKey;
};
extern const std::array<TToolListKind, 6> ToolListKinds;
const TToolListKind* ToolListKindOfTag(int tag);

namespace ToolListTag {
constexpr int FontName = 1;
constexpr int FontSize = 2;
constexpr int FontColor = 3;
constexpr int ParStyle = 4;
constexpr int BackgroundColor = 5;
constexpr int ParColor = 6;
}  // namespace ToolListTag

// The number a list choice reports with its text: the size list's text as a number (1 when it is
// none), a colour list's (0 when none), the style list's item index, nothing for fonts.
int ToolListChoiceNumber(int tag, std::string_view text, int itemIndex);
