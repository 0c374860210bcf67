#include "richtext/formats/rtf_writer_lists.h"

#include <algorithm>
#include <map>

#include "richtext/formats/rtf_writer.h"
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

}  // namespace

void TRtfWrittenLists::Plan(TWPRTFText& doc) {
  Lists_.clear();
  Items_.clear();
  // The list each kind goes on in, and the last number its reader's count gave.
  struct TOpen {
    int List = 0;
    std::uint16_t Last = 0;
  };
  std::map<int, TOpen> open;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    const bool outline = par->NumberStyle == 0;
    if (outline && (par->NumberLevel < 1 || par->NumberLevel > kOutlineLevels)) continue;
    const TNumberLevel* level = outline ? &doc.OutlineLevels[static_cast<std::size_t>(par->NumberLevel - 1)]
                                        : doc.NumberStyles.GetStyle(par->NumberStyle);
    if (level == nullptr) continue;
    const int kind = outline ? kOutlineKind + par->NumberLevel : par->NumberStyle;
    // An empty item counts nothing, a bullet shows no count.
    const std::uint16_t count = level->Style == wp_bullet || level->Style == wp_none ? 0 : par->NumberCounter;
    auto found = open.find(kind);
    if (found == open.end() ||
        (count != 0 &&
         count != (found->second.Last == 0 ? Lists_[static_cast<std::size_t>(found->second.List - 1)].Start
                                           : found->second.Last + 1))) {
      Lists_.push_back(TList{*level, count != 0 ? count : std::uint16_t{1}});
      found = open.insert_or_assign(kind, TOpen{static_cast<int>(Lists_.size()), 0}).first;
    }
    if (count != 0) found->second.Last = count;
    Items_[par] = found->second.List;
  }
}

std::string TRtfWrittenLists::Tables(std::string (*escape)(std::string_view)) const {
  // Our reader numbers the paragraphs by their paragraph numbering, which says more; the word
  // tells it the table only repeats it.
  std::string out = "{\\*\\listtable\\wplistsmirror";
  for (std::size_t n = 0; n < Lists_.size(); ++n) {
    const TNumberLevel& level = Lists_[n].Level;
    const bool number = level.Style != wp_bullet && level.Style != wp_none;
    const std::string before = level.Before();
    const std::string after = level.After();
    const std::string id = std::to_string(n + 1);
    out += "{\\list\\listtemplateid" + id + "\\listsimple1{\\listlevel\\levelnfc" +
           std::to_string(FormatOf(level.Style)) + "\\leveljc0\\levelfollow0\\levelstartat" +
           std::to_string(Lists_[n].Start);
    // The marker text: its length, the text before the number, the number's place, the text after.
    const std::size_t length = std::min<std::size_t>(before.size() + (number ? 1 : 0) + after.size(), 255);
    out += "{\\leveltext" + Hex(static_cast<int>(length)) + escape(before) + (number ? Hex(0) : "") +
           escape(after) + ";}{\\levelnumbers" + (number ? Hex(static_cast<int>(before.size()) + 1) : "") +
           ";}";
    if (level.Style == wp_bullet) out += "\\f" + std::to_string(level.Font);
    out += "\\fi-" + std::to_string(level.Indent) + "\\li" + std::to_string(level.Indent) + "}\\listid" + id +
           "}";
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
  return found == Items_.end() ? std::string() : "\\ls" + std::to_string(found->second) + "\\ilvl0";
}

void TWPRTFWriter::ListTables() {
  // Files of paragraph numbering only are read by no list table either.
  if (RtfText->Header.StoreOptions & soOnlyNumberCompatibilityText) return;
  Lists_.Plan(*RtfText);
  if (!Lists_.Empty()) Put(Lists_.Tables(&EscapeText));
}
