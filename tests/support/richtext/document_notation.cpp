#include "tests/support/richtext/document_notation.h"

#include <array>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text.h"

namespace {

struct TStyleLetter {
  char Letter;
  WrtStyle Bit;
};
constexpr std::array<TStyleLetter, 12> kLetters = {{
    {'B', afsBold},
    {'F', afsIsFootnote},
    {'K', afsBookmark},
    {'P', afsProtected},
    {'H', afsHidden},
    {'I', afsIsInsertpoint},
    {'A', afsAutomatic},
    {'D', afsDBCSOne},
    {'E', afsDBCSTwo},
    {'W', afsWasChecked},
    {'M', afsMisSpelled},
    {'L', afsHyperLink},
}};
constexpr WrtStyle kShownBits = afsBold | afsIsFootnote | afsBookmark | afsProtected | afsHidden |
                                afsIsInsertpoint | afsAutomatic | afsDBCSOne | afsDBCSTwo | afsWasChecked |
                                afsMisSpelled | afsHyperLink;
constexpr WrtStyle kTaggedBits = afsIsInsertpoint | afsAutomatic | afsBookmark | afsIsFootnote;

struct TFlagName {
  const char* Name;
  std::uint32_t Bit;
};
constexpr std::array<TFlagName, 9> kFlagNames = {{
    {"prot", parProtected},
    {"hid", parHidden},
    {"cell", parInTable},
    {"prev", parCellHasPrev},
    {"next", parCellHasNext},
    {"mark", parCellMarked},
    {"pb", parPageBreak},
    {"keep", parKeep},
    {"restart", parNumberRestart},
}};

struct TChar {
  char C;
  WrtStyle Style;
  std::uint16_t Tag;
};

struct TMarker {
  int Par = -1, Line = 0, Pos = 0;
  bool Set() const { return Par >= 0; }
};

// The cell data a paragraph carries in its table object.
struct TCellFields {
  bool Present = false;
  long long Width = 0, Left = 0, Key = 0, Span = 0;
};

// Cell fields by name, read as integers and, of a cell being built, written.
template <class C, class F>
void ForEachCellField(C& cell, F&& visit) {
  visit("w", cell.Width);
  visit("l", cell.Left);
  visit("key", cell.Key);
  visit("span", cell.Span);
}

struct TParSpec {
  TParagraph Props;
  TCellFields Cell;
  std::vector<std::vector<TChar>> Lines{1};
};

// Numeric paragraph fields by name, read as integers and, of a paragraph being built, written.
template <class P, class F>
void ForEachNumberField(P& par, F&& visit) {
  auto field = [&](const char* name, auto& member) {
    long long value = member;
    const bool changed = visit(name, value);
    if constexpr (!std::is_const_v<P>)
      if (changed) member = static_cast<std::remove_reference_t<decltype(member)>>(value);
  };
  field("fi", par.FirstIndent);
  field("li", par.LeftIndent);
  field("ri", par.RightIndent);
  field("sb", par.SpaceBefore);
  field("sa", par.SpaceAfter);
  field("ls", par.LineSpacing);
  field("num", par.NumberStyle);
  field("lvl", par.NumberLevel);
  field("ctr", par.NumberCounter);
  field("style", par.Style);
  field("id", par.ParId);
  field("tabs", par.Tabs);
  field("shade", par.Shading);
  auto align = static_cast<long long>(par.Align);
  const bool changed = visit("align", align);
  if constexpr (!std::is_const_v<P>)
    if (changed) par.Align = static_cast<TParAlign>(align);
}

class TParser {
 public:
  explicit TParser(std::string_view text) : Text_(text) { Pars_.emplace_back(); }

  void Run() {
    while (At_ < Text_.size()) Step(0, 0, false);
  }

  // A deque: paragraph records stay where they were built.
  std::deque<TParSpec> Pars_;
  TMarker Cursor, Anchor, End;
  bool AnchorFirst = true;

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::invalid_argument("notation: " + why + " at " + std::to_string(At_) + " in \"" +
                                std::string(Text_) + "\"");
  }

  TMarker Here() const {
    return {static_cast<int>(Pars_.size()) - 1, static_cast<int>(Pars_.back().Lines.size()) - 1,
            static_cast<int>(Pars_.back().Lines.back().size())};
  }

  void Step(WrtStyle style, std::uint16_t tag, bool inRun) {
    const char c = Text_[At_++];
    switch (c) {
      case '\\':
        if (At_ >= Text_.size()) Fail("escape at the end");
        Add(Text_[At_++], style, tag);
        return;
      case '^':
        Cursor = Here();
        return;
      case '[':
        Anchor = Here();
        if (!End.Set()) AnchorFirst = true;
        return;
      case ']':
        End = Here();
        if (!Anchor.Set()) AnchorFirst = false;
        return;
      default:
        break;
    }
    if (inRun) {
      Add(c, style, tag);
      return;
    }
    switch (c) {
      case '/':
        Pars_.emplace_back();
        break;
      case '|':
        Pars_.back().Lines.emplace_back();
        break;
      case '<':
        Properties();
        break;
      case '{':
        Run_();
        break;
      default:
        Add(c, style, tag);
    }
  }

  // A line record holds at most kMaxLineLength characters: longer text goes on in the next line
  // record of the same paragraph, as the document keeps it.
  void Add(char c, WrtStyle style, std::uint16_t tag) {
    if (Pars_.back().Lines.back().size() >= static_cast<std::size_t>(kMaxLineLength))
      Pars_.back().Lines.emplace_back();
    Pars_.back().Lines.back().push_back({c, style, tag});
  }

  std::string Until(char stop) {
    std::size_t end = Text_.find(stop, At_);
    if (end == std::string_view::npos) Fail(std::string("missing ") + stop);
    std::string part(Text_.substr(At_, end - At_));
    At_ = end + 1;
    return part;
  }

  void Properties() {
    TParagraph& par = Pars_.back().Props;
    std::string list = Until('>');
    std::size_t start = 0;
    while (start <= list.size()) {
      std::size_t comma = list.find(',', start);
      std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      start = comma == std::string::npos ? list.size() + 1 : comma + 1;
      if (item.empty()) continue;
      std::size_t eq = item.find('=');
      if (eq == std::string::npos) {
        Flag(par, item);
        continue;
      }
      const std::string name = item.substr(0, eq);
      const long long value = std::stoll(item.substr(eq + 1), nullptr, 0);
      if (name == "flags") {
        par.Flags |= static_cast<std::uint32_t>(value);
        continue;
      }
      if (name == "bf") {
        par.Border.Flag = static_cast<std::uint16_t>(value);
        continue;
      }
      bool known = false;
      TCellFields& cell = Pars_.back().Cell;
      ForEachCellField(cell, [&](const char* field, long long& member) {
        if (name != field) return;
        member = value;
        cell.Present = known = true;
      });
      ForEachNumberField(par, [&](const char* field, long long& member) {
        if (name != field) return false;
        member = value;
        known = true;
        return true;
      });
      if (!known) Fail("unknown property " + name);
    }
  }

  void Flag(TParagraph& par, const std::string& item) {
    if (item == "brd") {
      par.Border.Flag = kBorderSet;
      par.Border.Data[0] = 0x3C;
      return;
    }
    if (item == "brdx") {
      par.Border.Flag = kBorderClose;
      par.Border.Data[0] = 0x3C;
      return;
    }
    for (const TFlagName& flag : kFlagNames)
      if (item == flag.Name) {
        par.Flags |= flag.Bit;
        return;
      }
    Fail("unknown flag " + item);
  }

  void Run_() {
    WrtStyle style = 0;
    std::uint16_t tag = 0;
    if (At_ < Text_.size() && Text_[At_] == 'O') {
      ++At_;
      Add(kObjectChar, afsIsObject, static_cast<std::uint16_t>(std::stoi(Until('}'))));
      return;
    }
    while (At_ < Text_.size() && Text_[At_] != ':') {
      const char letter = Text_[At_++];
      if (letter >= '0' && letter <= '9') {
        tag = static_cast<std::uint16_t>(tag * 10 + (letter - '0'));
        continue;
      }
      bool known = false;
      for (const TStyleLetter& l : kLetters)
        if (l.Letter == letter) {
          style |= l.Bit;
          known = true;
        }
      if (!known) Fail("unknown style letter " + std::string(1, letter));
    }
    if (At_++ >= Text_.size()) Fail("missing :");
    while (At_ < Text_.size() && Text_[At_] != '}') Step(style, tag, true);
    if (At_++ >= Text_.size()) Fail("missing }");
  }

  std::string_view Text_;
  std::size_t At_ = 0;
};

TTextPosition Resolve(const TMarker& marker, const TParagraph* first) {
  TParagraph* par = const_cast<TParagraph*>(first);
  for (int i = 0; i < marker.Par; ++i) par = par->Next;
  TLine* line = par->FirstLine;
  for (int i = 0; i < marker.Line; ++i) line = line->Next;
  return {par, line, marker.Pos};
}

std::string Escaped(char c) {
  static constexpr std::string_view kSpecial = "\\/|^[]<>{}";
  if (c == kObjectChar) return "\\\x01";
  return kSpecial.find(c) != std::string_view::npos ? std::string{'\\', c} : std::string(1, c);
}

std::string StyleSpec(WrtStyle style, std::uint16_t tag) {
  std::string letters;
  for (const TStyleLetter& l : kLetters)
    if (style & l.Bit) letters += l.Letter;
  if ((style & kTaggedBits) && tag != 0) letters += std::to_string(tag);
  return letters;
}

std::string PropertiesSpec(const TParagraph& par) {
  std::string items;
  auto add = [&](const std::string& item) { items += (items.empty() ? "" : ",") + item; };
  std::uint32_t flags = par.Flags & ~parNeedsReformat;
  for (const TFlagName& flag : kFlagNames)
    if (flags & flag.Bit) {
      add(flag.Name);
      flags &= ~flag.Bit;
    }
  if (par.Border.Flag == kBorderSet) add("brd");
  if (par.Border.Flag == kBorderClose) add("brdx");
  if (par.Border.Flag > kBorderClose) add("bf=" + std::to_string(par.Border.Flag));
  ForEachNumberField(par, [&](const char* name, long long& value) {
    if (value != 0) add(std::string(name) + "=" + std::to_string(value));
    return false;
  });
  if (flags != 0) add("flags=" + std::to_string(flags));
  if (const TParObjectTable* cell = FindTableObject(&par)) {
    TCellFields fields{true, cell->Width, cell->CellLeft, cell->TableKey, cell->Span};
    ForEachCellField(fields, [&](const char* name, long long value) {
      // Width and left always show, so a cell object with zero shares is visible.
      if (value != 0 || name[1] == 0) add(std::string(name) + "=" + std::to_string(value));
    });
  }
  return items.empty() ? std::string() : "<" + items + ">";
}

std::string Dump(const TParagraph* first, const TWPRTFText* doc) {
  std::string out;
  for (const TParagraph* par = first; par != nullptr; par = par->Next) {
    if (par != first) out += '/';
    out += PropertiesSpec(*par);
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      if (line != par->FirstLine) out += '|';
      auto markers = [&](int pos) {
        if (doc == nullptr) return;
        if (doc->SelAnchor.Line == line && doc->SelAnchor.Pos == pos && doc->HasSelection()) out += '[';
        if (doc->SelEnd.Line == line && doc->SelEnd.Pos == pos && doc->HasSelection()) out += ']';
        if (doc->Cursor.Line == line && doc->Cursor.Pos == pos) out += '^';
      };
      bool open = false;
      WrtStyle runStyle = 0;
      std::uint16_t runTag = 0;
      for (int i = 0; i < line->Length; ++i) {
        const TAttr* attr = line->Attrs ? &line->Attrs[i] : nullptr;
        const bool object = attr != nullptr && (attr->Style & afsIsObject);
        const WrtStyle style = attr != nullptr ? attr->Style & kShownBits : 0;
        const std::uint16_t tag = attr != nullptr && (attr->Style & kTaggedBits) ? attr->Tag : 0;
        // A run closes before a marker that stands where the run ends.
        if (open && (object || style != runStyle || tag != runTag)) {
          out += '}';
          open = false;
        }
        markers(i);
        if (object) {
          out += "{O" + std::to_string(attr->Tag) + "}";
          continue;
        }
        if (!open && style != 0) {
          out += "{" + StyleSpec(style, tag) + ":";
          open = true;
          runStyle = style;
          runTag = tag;
        }
        out += Escaped(line->Text[i]);
      }
      if (open) out += '}';
      markers(line->Length);
    }
  }
  return out;
}

// The described paragraphs as a chain, with lines made by `doc` in its memory format.
TParagraphChain ChainOf(TWPRTFText& doc, const TParser& parser) {
  TParagraphChain chain;
  for (const TParSpec& described : parser.Pars_) {
    TParagraph* par = doc.NewParagraph();
    chain.Append(par);
    CopyParagraphProperties(*par, described.Props, pcAll);
    if (described.Cell.Present) {
      TParObjectTable* cell = GetTableObject(par);
      cell->Width = static_cast<std::uint8_t>(described.Cell.Width);
      cell->CellLeft = static_cast<std::uint8_t>(described.Cell.Left);
      cell->TableKey = static_cast<std::int32_t>(described.Cell.Key);
      cell->Span = static_cast<std::uint8_t>(described.Cell.Span);
    }
    TLine* line = nullptr;
    for (const std::vector<TChar>& chars : described.Lines) {
      doc.InsertLine(line, static_cast<int>(chars.size()));
      if (par->FirstLine == nullptr) par->FirstLine = line;
      for (std::size_t i = 0; i < chars.size(); ++i) {
        line->Text[i] = chars[i].C;
        if (line->Attrs) {
          line->Attrs[i] = doc.CurrentAttr;
          line->Attrs[i].Style = chars[i].Style;
          line->Attrs[i].Tag = chars[i].Tag;
        }
      }
      line->Length = static_cast<std::uint16_t>(chars.size());
      if (line->Attrs) line->Attrs[line->Length] = doc.CurrentAttr;
    }
  }
  return chain;
}

}  // namespace

void BuildDocument(TWPRTFText& doc, std::string_view notation) {
  TParser parser(notation);
  parser.Run();
  TParagraphChain chain = ChainOf(doc, parser);
  // Placeholders need records: each placeholder without one gets a record under its own id, as an
  // object stream gives it. (Counting ids up to it would not do: the document's next id may be past it.)
  for (const TParSpec& described : parser.Pars_)
    for (const std::vector<TChar>& chars : described.Lines)
      for (const TChar& c : chars)
        if ((c.Style & afsIsObject) && c.Tag != 0 && doc.FindObject(c.Tag) == nullptr)
          if (TTextObj* record = doc.AddObject(nullptr)) record->Id = c.Tag;
  doc.FreeParagraphChain(doc.FirstPar);
  doc.FirstPar = chain.Release();
  // A header or footer being edited owns the chain it shows.
  if (doc.EditedText() != nullptr) doc.EditedText()->First = doc.FirstPar;
  if (doc.LockedText() != nullptr) doc.LockedText()->First = doc.FirstPar;
  doc.NoteStructureChange(nullptr);
  doc.ClearSelection();
  doc.Cursor = parser.Cursor.Set() ? Resolve(parser.Cursor, doc.FirstPar)
                                   : TTextPosition{doc.FirstPar, doc.FirstPar->FirstLine, 0};
  if (parser.Anchor.Set() && parser.End.Set()) {
    doc.SelAnchor = Resolve(parser.Anchor, doc.FirstPar);
    doc.SelEnd = Resolve(parser.End, doc.FirstPar);
    doc.SelReversed = !parser.AnchorFirst;
  }
}

std::string DumpDocument(const TWPRTFText& doc) {
  return Dump(doc.FirstPar, &doc);
}

std::string DumpChain(const TParagraph* first) {
  return Dump(first, nullptr);
}

std::string PlainText(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      out.append(line->Text.get(), line->Length);
  }
  return out;
}

std::string WithoutTableKeys(std::string dump) {
  static constexpr std::string_view kKey = ",key=";
  for (std::size_t at = dump.find(kKey); at != std::string::npos; at = dump.find(kKey, at)) {
    std::size_t end = at + kKey.size();
    while (end < dump.size() && dump[end] >= '0' && dump[end] <= '9') ++end;
    dump.erase(at, end - at);
  }
  return dump;
}

TParagraphChain BuildChain(std::string_view notation, bool plainText) {
  TParser parser(notation);
  parser.Run();
  // The lines come from a document of the chain's memory format; the chain does not belong to it.
  TWPRTFText lineSource;
  lineSource.PlainText = plainText;
  return ChainOf(lineSource, parser);
}
