#include <algorithm>
#include <array>

#include "richtext/model/mul_div.h"
#include "richtext/model/suspended_lists.h"
#include "richtext/model/text_fields.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kNumberingCounters = 16;
// A level whose list has not shown a number yet: its next item shows the list's start.
constexpr std::uint16_t kNotCounted = 0xFFFF;
constexpr int kMaxCount = kNotCounted - 1;
constexpr std::uint8_t kLevelMask = 0xF;
constexpr int kMaxColor = 255;
constexpr int kFullShade = 100;

// Style bits the three replacing attribute masks clear before they take the source's bits.
constexpr std::uint32_t kReplaceStyles1 = 40479;
constexpr std::uint32_t kReplaceStyles2 = 34335;
constexpr std::uint32_t kReplaceStyles3 = 1539;
constexpr std::uint8_t kMaxSize = 255;

int Clamp(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

}  // namespace

// ---- Absolute positions ----

void TWPRTFTextIo::GetPositionInfo(int& absolute, int& lineCount, int& parIndex, int& posInPar,
                                   const TParagraph* par, const TLine* line, int posInLine) const {
  absolute = lineCount = parIndex = posInPar = 0;
  const TParagraph* p = FirstPar;
  for (; p != nullptr && p != par; p = p->Next) {
    for (const TLine* l = p->FirstLine; l != nullptr; l = l->Next) {
      absolute += l->Length;
      ++lineCount;
    }
    ++parIndex;
    ++absolute;
  }
  if (p == nullptr) return;
  const TLine* l = p->FirstLine;
  for (; l != nullptr && l != line; l = l->Next) {
    absolute += l->Length;
    posInPar += l->Length;
    ++lineCount;
  }
  absolute += posInLine;
  if (l != nullptr) posInPar += posInLine;
}

int TWPRTFTextIo::GetCursorPos() const {
  return AbsolutePosition(Cursor);
}

int TWPRTFTextIo::AbsolutePosition(const TTextPosition& p) const {
  int absolute = 0;
  int lines = 0;
  int parIndex = 0;
  int posInPar = 0;
  GetPositionInfo(absolute, lines, parIndex, posInPar, p.Par, p.Line, p.Pos);
  return absolute;
}

void TWPRTFTextIo::GetCursorInfo(int& absolute, int& lineCount, int& parIndex, int& posInPar) {
  GetPositionInfo(absolute, lineCount, parIndex, posInPar, Cursor.Par, Cursor.Line, Cursor.Pos);
}

void TWPRTFTextIo::SetCursorTo(int absolute, int lineNumber, int parIndex, int posInPar) {
  TParagraph* lastPar = nullptr;
  TLine* lastLine = nullptr;
  if (absolute != 0) {
    int before = 0;
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        if (before + line->Length >= absolute) {
          Cursor = {par, line, std::max(0, absolute - before)};
          return;
        }
        before += line->Length;
        lastPar = par;
        lastLine = line;
      }
      ++before;
    }
  } else {
    int lineIndex = 0;
    int parNumber = 0;
    for (TParagraph* par = FirstPar; par != nullptr; par = par->Next, ++parNumber) {
      int start = 0;
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next, ++lineIndex) {
        lastPar = par;
        lastLine = line;
        if (lineNumber != 0) {
          if (lineIndex == lineNumber) {
            Cursor = {par, line, 0};
            return;
          }
        } else if (parNumber == parIndex && (posInPar < start + line->Length || line->Next == nullptr)) {
          Cursor = {par, line, Clamp(posInPar - start, 0, line->Length)};
          return;
        }
        start += line->Length;
      }
    }
  }
  if (lastLine != nullptr) Cursor = {lastPar, lastLine, lastLine->Length};
}

// ---- Pages ----

int TWPRTFTextIo::FindPageStart(int page, TParagraph*& par, int& absolute, TLine*& line) const {
  par = FirstPar;
  line = par != nullptr ? par->FirstLine : nullptr;
  absolute = 0;
  int stepped = 0;
  int found = 0;
  while (par != nullptr && line != nullptr && found < page) {
    if (StartsPage(par, line, FirstPar) && ++found == page) break;
    absolute += line->Length;
    ++stepped;
    if (line->Next != nullptr) {
      line = line->Next;
    } else {
      par = par->Next;
      line = par != nullptr ? par->FirstLine : nullptr;
      ++absolute;
    }
  }
  if (line == nullptr) par = nullptr;
  return stepped;
}

int TWPRTFTextIo::GetCursorPage() const {
  int starts = 0;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      if (StartsPage(par, line, FirstPar)) ++starts;
      if (line == Cursor.Line) return starts;
    }
  return starts;
}

// ---- Selected text ----

bool TWPRTFTextIo::HasSelection() const {
  return TWPRTFText::HasSelection() || SelectedObjectRecord != nullptr;
}

int TWPRTFTextIo::GetSelectedText(char* chars, TAttr* attrs, int maximum) {
  if (!TWPRTFText::HasSelection()) return 0;
  const TTextPosition from = SelReversed ? SelEnd : SelAnchor;
  const TTextPosition to = SelReversed ? SelAnchor : SelEnd;
  const bool bounded = chars != nullptr || attrs != nullptr;
  int count = 0;
  auto put = [&](char c, const TAttr& attr) {
    if (bounded && count >= maximum) return false;
    if (chars != nullptr) chars[count] = c;
    if (attrs != nullptr) attrs[count] = attr;
    ++count;
    return true;
  };
  bool room = true;
  for (TParagraph* par = from.Par; par != nullptr && room; par = par->Next) {
    TLine* line = par == from.Par ? from.Line : par->FirstLine;
    int pos = par == from.Par ? from.Pos : 0;
    for (; line != nullptr && room; line = line->Next, pos = 0) {
      const bool lastLine = par == to.Par && line == to.Line;
      const int end = lastLine ? std::min<int>(to.Pos, line->Length) : line->Length;
      for (int i = std::max(0, pos); i < end && room; ++i) {
        const char c = line->Text[static_cast<std::size_t>(i)];
        if (c == 0) continue;
        room = put(c, line->Attrs ? line->Attrs[static_cast<std::size_t>(i)] : CurrentAttr);
      }
      if (lastLine) {
        if (chars != nullptr) chars[count] = 0;
        return count;
      }
      if (line->Next == nullptr && room && par != to.Par)
        room = put('\r', line->Attrs ? line->Attrs[line->Length] : CurrentAttr);
    }
    if (par == to.Par) break;
  }
  if (chars != nullptr) chars[count] = 0;
  return count;
}

TColor TWPRTFTextIo::ShadedColor(int colorIndex, int percent) const {
  const TColorEntry& entry = Header.ColorEntry(Clamp(colorIndex, 0, kColorEntries - 1));
  // A shading byte from a file may pass 100; beyond the entry's own colour a component would spill
  // into its neighbours.
  percent = Clamp(percent, 0, kFullShade);
  auto shade = [percent](int component) {
    return kMaxColor - WPMulDiv(percent, kMaxColor - component, kFullShade);
  };
  return shade(entry.Red) | shade(entry.Green) << 8 | shade(entry.Blue) << 16;
}

// ---- Objects ----

void TWPRTFTextIo::SelectObject(TTextObj* record) {
  // Selecting the selected object again keeps it selected rather than leaving its record marked
  // while the document knows no selected object.
  if (record != nullptr && record->Selected && record == SelectedObjectRecord) return;
  SelectedObjectId = 0;
  if (record != nullptr) SetSelectionPoint();
  SelectedObjectRecord = nullptr;
  SelectedObjectComponent = nullptr;
  for (TTextObj* other = FirstObject(); other != nullptr; other = other->Next) {
    if (other == record || !other->Selected) continue;
    other->Selected = false;
    if (other->Object != nullptr) {
      other->Object->Record = other;
      ShowObjectFrame(other->Object);
    }
    if (OnTextObjectSelect) OnTextObjectSelect(EditorControl, other, false);
  }
  // Hidden after the others were told, whose frames would otherwise stay on the last of them.
  if (record == nullptr) ShowObjectFrame(nullptr);
  if (record == nullptr || record->Selected) return;
  SelectedObjectRecord = record;
  SelectedObjectComponent = record->Object;
  SelectedObjectId = record->Id;
  record->Selected = true;
  if (record->Object != nullptr) {
    record->Object->Record = record;
    ShowObjectFrame(record->Object);
  }
  if (OnTextObjectSelect) OnTextObjectSelect(EditorControl, record, true);
}

// ---- Numbering ----

std::string TWPRTFTextIo::GetNumberText(TParagraph* par) {
  LastNumberLevel = nullptr;
  if (par == nullptr || (par->NumberStyle == 0 && par->NumberLevel == 0)) return {};
  TWPNumberingField& field = NumberingField();
  field.Paragraph = par;
  field.ParagraphIndex = ParagraphNumber(par);
  std::string text = field.GetFieldText(false);
  LastNumberLevel = field.Level;
  return text;
}

void TWPRTFTextIo::UpdateNumbering() {
  if (NumberingHook) {
    NumberingHook(EditorControl);
    return;
  }
  if (Busy) return;
  std::array<std::uint16_t, kNumberingCounters> counters;
  counters.fill(kNotCounted);
  std::array<std::uint8_t, kNumberingCounters> styles{};
  std::size_t current = 0;
  // A list without a level (bullets, a numbering style) between outline items is nested in them, as
  // body text between them is: it keeps the outline counts, and the next outline item counts on from
  // the outline level before it.
  std::size_t outline = 0;
  TSuspendedLists suspended;
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    if (par->NumberStyle == 0 && par->NumberLevel == 0) {
      // A paragraph whose numbering was taken away (Backspace in an empty item) counts nothing, as
      // one read from a file does.
      par->NumberCounter = 0;
      suspended.Clear();
      if (styles[current] != 0) {
        styles[current] = 0;
        counters[current] = kNotCounted;
      }
      continue;
    }
    const std::size_t level = par->NumberLevel & kLevelMask;
    const std::size_t from = level != 0 && current == 0 ? outline : current;
    if (level == 0) {
      if (current != 0) {
        outline = current;
        suspended.Clear();
      } else if (par->NumberStyle != styles[0]) {
        // A list of another style that starts here is nested in the one before; without a start
        // it is the item of a list put aside, or a list of its own.
        if (par->Flags & parNumberRestart) {
          if (styles[0] != 0) suspended.Suspend(styles[0], counters[0]);
        } else if (!suspended.Resume(par->NumberStyle, counters[0])) {
          counters[0] = kNotCounted;
        }
      }
    } else {
      suspended.Clear();
      if (from < level)
        std::fill(counters.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                  counters.begin() + static_cast<std::ptrdiff_t>(level) + 1, kNotCounted);
      else if (level < from)
        std::fill(counters.begin() + static_cast<std::ptrdiff_t>(level) + 1,
                  counters.begin() + static_cast<std::ptrdiff_t>(from) + 1, kNotCounted);
    }
    current = level;
    std::uint16_t& counter = counters[current];
    if (par->Flags & parNumberRestart) counter = kNotCounted;
    // The first item that counts shows the list's start; an empty item counts nothing.
    if (par->FirstLine != nullptr && par->FirstLine->Length > 0)
      counter = counter == kNotCounted ? par->NumberStart
                                       : static_cast<std::uint16_t>(std::min(counter + 1, kMaxCount));
    par->NumberCounter = counter == kNotCounted ? 0 : counter;
    styles[current] = par->NumberStyle;
  }
}

// ---- Attribute changes ----

void TWPRTFTextIo::ChangeCharAttr(TLine* lineState, TAttr& attr, std::uint32_t mask, const TAttr& source,
                                  const char* character) {
  if (mask & 0x1) attr.Font = source.Font;
  if (mask & 0x2)
    attr.Size = source.Size;
  else if (mask & 0x4)
    attr.Size = static_cast<std::uint8_t>(std::min<int>(attr.Size + source.Size, kMaxSize));
  else if (mask & 0x8)
    attr.Size = static_cast<std::uint8_t>(source.Size >= attr.Size ? 1 : attr.Size - source.Size);
  if (ExtendedColorMode) {
    if (mask & 0x10) attr.Color = source.Color;
    if (mask & 0x20) attr.BGColor = source.BGColor;
  } else {
    if (mask & 0x10) attr.Color = static_cast<std::uint8_t>((attr.Color & 0xF0) | (source.Color & 0x0F));
    if (mask & 0x20) attr.Color = static_cast<std::uint8_t>((attr.Color & 0x0F) | (source.Color & 0xF0));
  }
  if (mask & 0x40) attr.Style |= source.Style;
  if (mask & 0x400) attr.Style &= ~source.Style;
  if (mask & 0x80) attr.Style = (attr.Style & ~kReplaceStyles1) | source.Style;
  if (mask & 0x100) attr.Style = (attr.Style & ~kReplaceStyles2) | source.Style;
  if (mask & 0x200) attr.Style = (attr.Style & ~kReplaceStyles3) | source.Style;
  if (attr.Style & (afsSuper | afsIsFootnote))
    attr.Style &= ~static_cast<WrtStyle>(afsSub);
  else if (attr.Style & afsSub)
    attr.Style &= ~static_cast<WrtStyle>(afsSuper);
  const bool isObject = (attr.Style & afsIsObject) != 0;
  const bool hidden = (attr.Style & afsHidden) != 0 && !ShowHiddenText;
  if (character != nullptr && !isObject) {
    SelectFont(attr);
    const TCharWidthTable& font = CurrentFontEntry();
    if (lineState != nullptr) {
      lineState->Base = std::max(lineState->Base, font.Base);
      lineState->Height = std::max(lineState->Height, font.Height);
    }
    attr.Height = font.Height;
    attr.Base = font.Base;
    attr.Width = hidden ? 0 : static_cast<std::int16_t>(font.Widths[static_cast<std::uint8_t>(*character)]);
  }
  const WrtStyle keepsTag = afsIsObject | afsIsFootnote | afsIsInsertpoint | afsBookmark;
  if (source.Tag != 0 && (attr.Style & keepsTag) == 0) attr.Tag = source.Tag;
  if (TakeTypingTag) {
    attr.Tag = CurrentAttr.Tag;
    if (isObject) {
      attr.Width = hidden ? 0 : CurrentAttr.Width;
      attr.Height = CurrentAttr.Height;
      attr.Base = CurrentAttr.Base;
    }
  }
}

int TWPRTFTextIo::GetTextHeight() const {
  const TParagraph* last = FirstPar;
  while (last != nullptr && last->Next != nullptr) last = last->Next;
  if (last == nullptr || last->FirstLine == nullptr) return 0;
  const TLine* line = last->FirstLine;
  while (line->Next != nullptr) line = line->Next;
  return line->Y + line->Height + ScreenToLayout(1);
}
