#include "richtext/formats/rtf_writer_lists.h"

#include <algorithm>

#include "base/code_page.h"
#include "richtext/formats/rtf_writer.h"
#include "richtext/model/numbering_text.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text.h"

namespace {

// The kinds of list the list table tells apart: a numbering style by its key, the outline levels
// by a key no style has.
constexpr int kOutlineKind = kMaxNumberStyleKey + 1;

int FormatOf(std::uint8_t style) {
  switch (style) {
    case wp_bullet:
      return 23;
    case wp_lg_i:
      return 1;
    case wp_i:
      return 2;
    case wp_lg_a:
      return 3;
    case wp_a:
      return 4;
    case wp_none:
      return 255;
    default:
      return 0;
  }
}

std::string Hex(int byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  return std::string("\\'") + kDigits[byte >> 4 & 0xF] + kDigits[byte & 0xF];
}

bool Counts(std::uint8_t style) {
  return style != wp_bullet && style != wp_none;
}

}  // namespace

// An item of `kind` showing `count` goes on in a level that has no items yet, or whose items have
// its look and whose count other readers take on to it (none for a bullet).
bool TRtfWrittenLists::GoesOn(const TLevel& level, std::uint16_t last, int kind, std::uint16_t count) {
  if (level.Kind < 0) return true;
  return level.Kind == kind && (count == 0 || count == (last == 0 ? level.Start : last + 1));
}

// A new list whose levels above `depth` keep the looks of the open one and count on from the
// document's numbers.
void TRtfWrittenLists::StartList(int depth, std::array<std::uint16_t, kLevels>& last) {
  TList list;
  for (int above = 0; above < depth && !Lists_.empty(); ++above) {
    const auto at = static_cast<std::size_t>(above);
    list.Levels[at] = Lists_.back().Levels[at];
    list.Levels[at].Start = static_cast<std::uint16_t>(last[at] + 1);
    last[at] = 0;
  }
  list.Deepest = depth;
  Lists_.push_back(list);
  last[static_cast<std::size_t>(depth)] = 0;
}

void TRtfWrittenLists::Plan(TWPRTFText& doc) {
  Lists_.clear();
  Items_.clear();
  // The count other readers give each level of the open list: the last number of its items, 0
  // where the level starts again.
  std::array<std::uint16_t, kLevels> last{};
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    const bool outline = par->NumberStyle == 0;
    if (outline && (par->NumberLevel < 1 || par->NumberLevel > kOutlineLevels)) continue;
    const TNumberLevel* look = outline ? &doc.OutlineLevels[static_cast<std::size_t>(par->NumberLevel - 1)]
                                       : doc.NumberStyles.GetStyle(par->NumberStyle);
    if (look == nullptr) continue;
    const int kind = outline ? kOutlineKind + par->NumberLevel : par->NumberStyle;
    const int depth = std::min(ListDepthOf(doc, par), kLevels) - 1;
    const auto at = static_cast<std::size_t>(depth);
    // An empty item counts nothing, a bullet shows no count.
    const std::uint16_t count = Counts(look->Style) ? par->NumberCounter : 0;
    if (Lists_.empty() || !GoesOn(Lists_.back().Levels[at], last[at], kind, count)) StartList(depth, last);
    TList& list = Lists_.back();
    TLevel& level = list.Levels[at];
    if (level.Kind < 0)
      level = TLevel{*look, count != 0 ? count : std::uint16_t{1}, kind,
                     look->Font < kFontSlots && doc.Header.Font(look->Font).Charset == kSymbolCharset};
    list.Deepest = std::max(list.Deepest, depth);
    if (count != 0) last[at] = count;
    std::fill(last.begin() + depth + 1, last.end(), std::uint16_t{0});
    Items_[par] = TItem{static_cast<int>(Lists_.size()), depth};
  }
}

namespace {

constexpr int kSymbolFontCodes = 0xF000;
// RTF gives characters above 32767 as negative numbers.
constexpr int kUnicodeRange = 0x10000;

// A level of a list: its format, its start and its marker text, which is its length, the text
// before the number, the places of the numbers of the levels above the marker shows, each followed
// by the joint, the place of the level's own and the text after; each place is the level's number.
std::string LevelWords(const TNumberLevel& look, bool symbolFont, std::uint16_t start, int depth,
                       std::string (*escape)(std::string_view)) {
  const bool number = Counts(look.Style);
  const std::string before = look.Before();
  const std::string after = look.After();
  // A symbol font's character is given as Word gives it, by the code from U+F000 that readers of
  // Unicode take it for, the byte following for the others.
  std::string text = escape(before);
  if (symbolFont && before.size() == 1) {
    const int byte = static_cast<std::uint8_t>(before[0]);
    text = "\\u" + std::to_string(kSymbolFontCodes + byte - kUnicodeRange) + Hex(byte);
  }
  std::string places;
  std::size_t length = before.size();
  const int above = number ? std::min<int>(look.Levels, depth) : 0;
  for (int level = depth - above; number && level <= depth; ++level) {
    places += Hex(static_cast<int>(std::min<std::size_t>(length + 1, 255)));
    text += Hex(level);
    ++length;
    if (level < depth && look.Joint != 0) {
      text += escape(std::string_view(&look.Joint, 1));
      ++length;
    }
  }
  length = std::min<std::size_t>(length + after.size(), 255);
  std::string out = "{\\listlevel\\levelnfc" + std::to_string(FormatOf(look.Style)) +
                    "\\leveljc0\\levelfollow0\\levelstartat" + std::to_string(start) + "{\\leveltext" +
                    Hex(static_cast<int>(length)) + text + escape(after) + ";}{\\levelnumbers" + places +
                    ";}";
  if (look.Style == wp_bullet) out += "\\f" + std::to_string(look.Font);
  return out + "\\fi-" + std::to_string(look.Indent) + "\\li" + std::to_string(look.Indent * (depth + 1)) +
         "}";
}

}  // namespace

std::string TRtfWrittenLists::Tables(std::string (*escape)(std::string_view)) const {
  // Our reader numbers the paragraphs by their paragraph numbering, which says more; the word
  // tells it the table only repeats it.
  std::string out = "{\\*\\listtable\\wplistsmirror";
  for (std::size_t n = 0; n < Lists_.size(); ++n) {
    const TList& list = Lists_[n];
    const std::string id = std::to_string(n + 1);
    out += "{\\list\\listtemplateid" + id + (list.Deepest == 0 ? "\\listsimple1" : "");
    for (int depth = 0; depth <= list.Deepest; ++depth) {
      const TLevel& level = list.Levels[static_cast<std::size_t>(depth)];
      // A level no item of the list is on shows numbers of its own.
      TNumberLevel look = level.Look;
      if (level.Kind < 0) {
        look.Style = wp_1;
        look.SetAfter(".");
      }
      out += LevelWords(look, level.SymbolFont, level.Start, depth, escape);
    }
    out += "\\listid" + id + "}";
  }
  out += "}{\\*\\listoverridetable";
  for (std::size_t n = 1; n <= Lists_.size(); ++n) {
    const std::string id = std::to_string(n);
    out += "{\\listoverride\\listid";
    out += id;
    out += "\\listoverridecount0\\ls";
    out += id;
    out += '}';
  }
  return out + "}";
}

std::string TRtfWrittenLists::Words(const TParagraph* par) const {
  const auto found = Items_.find(par);
  return found == Items_.end()
             ? std::string()
             : "\\ls" + std::to_string(found->second.List) + "\\ilvl" + std::to_string(found->second.Level);
}

void TWPRTFWriter::ListTables() {
  // Files of paragraph numbering only are read by no list table either.
  if (RtfText->Header.StoreOptions & soOnlyNumberCompatibilityText) return;
  Lists_.Plan(*RtfText);
  if (!Lists_.Empty()) Put(Lists_.Tables(&EscapeText));
}
