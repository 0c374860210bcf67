// Character and paragraph edits of the document: inserting, overwriting, replacing and deleting
// characters, splitting and joining paragraphs, paragraphs by number, range deletion and pasting
// a paragraph chain.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/scoped_value.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/document_platform.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/paragraph_chain.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kInsertGrowth = 10;
constexpr int kJoinGrowth = 30;
constexpr int kSplitRoom = 30;
constexpr char kLineBreak = 10;

// What a paragraph keeps of the one whose place a pasted paragraph takes.
constexpr std::uint32_t kLayoutProperties = pcIndents | pcSpacing | pcTabs | pcShading;
// What a joined paragraph takes from the one it absorbs (the indents only when it was empty).
constexpr std::uint32_t kJoinedProperties =
    pcNumberStyle | pcStyle | pcAlign | pcFlags | pcShading | pcBorder | pcTabs | pcSpacing;
// What a new paragraph inherits from the one it follows; flags, tabs, counter and border follow
// their own rules.
constexpr std::uint32_t kInheritedProperties =
    pcIndents | pcSpacing | pcParId | pcAlign | pcShading | pcNumberStyle | pcNumberLevel | pcStyle;

bool IsEmptyParagraph(const TParagraph* par) {
  const TLine* line = par->FirstLine;
  return line != nullptr && line->Next == nullptr && line->Length == 0;
}

}  // namespace

// ---- Paragraph creation ----

void TWPRTFText::InheritParagraph(TParagraph* par, const TParagraph* from) {
  CopyParagraphProperties(*par, *from, kInheritedProperties);
  // A page break belongs to the paragraph that has it, not to the text that follows; a mark belongs
  // to the marked cell, which the marked count counts; a list's start belongs to its first item.
  par->Flags = from->Flags & ~(parOutline | parNoWordWrap | parPageBreak | parCellMarked | parNumberRestart);
  if ((from->Flags & parInTable) == 0) par->Tabs = from->Tabs;
  if (from->NumberStyle != 0) par->NumberCounter = static_cast<std::uint16_t>(from->NumberCounter + 1);
  const TLine* last = LastLine(from);
  if (last != nullptr && last->Attrs) par->EndAttr = last->Attrs[last->Length > 0 ? last->Length - 1 : 0];
  if (from->Flags & (parMergeStart | parMergeEnd)) {
    par->Flags &= ~(parOutline | parMergeStart | parMergeEnd);
    par->Shading = 0;
  }
  if (from->Border.Flag == kBorderSet && !NoBorderInherit) {
    par->Border = from->Border;
  } else if (from->Border.Flag == kBorderClose) {
    // The new paragraph now closes the bordered group.
    par->Border = from->Border;
    const_cast<TParagraph*>(from)->Border.Flag = kBorderSet;
  }
}

TParagraph* TWPRTFText::NewLinkedParagraph(TParagraph* after, int n, TLineSlots& spare) {
  TParagraph* par = NewParagraph();
  try {
    InsertLine(par->FirstLine, n, spare);
  } catch (...) {
    FreeParagraph(par);
    throw;
  }
  if (after != nullptr) {
    InheritParagraph(par, after);
    NoteStructureChange(after);
    LinkAfter(after, par);
  }
  NoBorderInherit = false;
  return par;
}

void TWPRTFText::InsertParagraph(TParagraph*& after, int n) {
  TLineSlots none;
  after = NewLinkedParagraph(after, n, none);
}

void TWPRTFText::InsertParagraph(TParagraph*& after, int n, TLineSlots& spare) {
  after = NewLinkedParagraph(after, n, spare);
}

// ---- Characters ----

bool TWPRTFText::InsertChar(TParagraph* par, TLine* line, char c, int position) {
  if (par == nullptr || line == nullptr) return false;
  if (IsProtectedAt(par, line, position)) return false;
  if (IsFullCell(par)) {
    TDocumentPlatform::Current().Beep();
    return false;
  }
  int i = std::clamp<int>(position, 0, line->Length);
  const bool overwrite = !InsertMode && i < line->Length;
  if (!overwrite && line->Length >= kMaxLineLength) {
    // A full line passes the text after the insertion point to a new line; at its very end the
    // character starts the next line, and positions there move along with it.
    if (i < line->Length) {
      SplitLine(par, line, i, 0);
    } else {
      TLine* next = line;
      InsertLine(next, 1);
      ForEachTrackedPosition([&](TTextPosition& pos) {
        if (pos.Line == line && pos.Pos == i) pos = {par, next, 0};
      });
      line = next;
      i = 0;
    }
  }
  if (line->Capacity < line->Length + 4 && !ResizeLine(line, line->Length + kInsertGrowth)) return false;
  if (overwrite) {
    DetachObjectChars(line, i, 1);
  } else {
    const int moved = line->Length - i + 1;
    std::memmove(line->Text.get() + i + 1, line->Text.get() + i, static_cast<std::size_t>(moved));
    if (line->Attrs) MoveCharAttrs(line->Attrs.get(), i + 1, line->Attrs.get(), moved, i);
    ++line->Length;
  }
  line->Text[i] = c;
  if (line->Attrs) line->Attrs[i] = CurrentAttr;
  line->Flags |= lfCharInserted;
  par->Flags |= parNeedsReformat;
  return true;
}

void TWPRTFText::JoinNextLine(TParagraph* par, TLine* line) {
  TLine* next = line->Next;
  // The character at the end of a line is the first one of the next line, unless it is protected.
  const int drop = (next->Length > 0 && !IsProtectedAt(par, next, 0)) ? 1 : 0;
  const int joined = line->Length + next->Length - drop;
  if (joined > kMaxLineLength || (line->Capacity <= joined && !ResizeLine(line, joined + kJoinGrowth))) {
    // Lines that would not fit one record stay apart; the character still goes.
    if (drop) RemoveChars(next, 0, 1);
    par->Flags |= parNeedsReformat;
    return;
  }
  DetachObjectChars(next, 0, drop);
  const int at = line->Length;
  const int count = next->Length - drop;
  std::memcpy(line->Text.get() + at, next->Text.get() + drop, static_cast<std::size_t>(count) + 1);
  if (line->Attrs && next->Attrs) MoveCharAttrs(line->Attrs.get(), at, next->Attrs.get(), count + 1, drop);
  line->Length = static_cast<std::uint16_t>(joined);
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Line == next) pos = {par, line, at + std::max(0, pos.Pos - drop)};
  });
  Unlink(next);
  delete next;
  par->Flags |= parNeedsReformat;
}

void TWPRTFText::AppendLines(TParagraph* to, TParagraph* from) {
  TLine* last = LastLine(to);
  for (TLine* line = from->FirstLine; line != nullptr; line = line->Next)
    PositionsOfLineToParagraph(line, to);
  if (last == nullptr)
    to->FirstLine = from->FirstLine;
  else
    JoinLinks(last, from->FirstLine);
  from->FirstLine = nullptr;
}

void TWPRTFText::JoinNextParagraph(TParagraph* par) {
  TParagraph* next = par->Next;
  const bool wasEmpty = ParagraphIsEmpty(par) && par->FirstLine->Next == nullptr;
  if ((next->Flags & parInTable) || wasEmpty)
    CopyParagraphProperties(*par, *next, kJoinedProperties | (wasEmpty ? std::uint32_t{pcIndents} : 0u));
  if (par->ParObjects == nullptr) {
    std::swap(par->ParObjects, next->ParObjects);
  } else if (next->Flags & parInTable) {
    // The paragraph takes the cell's place in its row, so it takes the cell's width and place too: a
    // cell object left over from an earlier table would give the row more than its 255 shares.
    CopyCellData(*par, *next);
  }
  NoteStructureChange(par);
  AppendLines(par, next);
  PositionsOnParagraphTo(next, {par, par->FirstLine, 0});
  ReplaceChainHead(next, par);
  Unlink(next);
  FreeParagraph(next);
  par->Flags |= parNeedsReformat;
}

bool TWPRTFText::DeleteChar(TParagraph* par, TLine* line, int position) {
  if (par == nullptr || line == nullptr) return true;
  int i = std::max(0, position);
  {
    // Overwrite mode makes insert points count as protected.
    TScopedValue overwrite(InsertMode, false);
    if (IsProtectedAt(par, line, i)) return true;
  }
  if (i == 0 && IsEmptyParagraph(par) && par->Prev != nullptr && par->Next != nullptr &&
      (par->Flags & parInTable) == 0) {
    TParagraph* next = par->Next;
    next->Flags |= parNeedsReformat;
    DeleteParagraph(par);
    return true;
  }
  if (i < line->Length) {
    const bool doubleByte = line->Attrs && (line->Attrs[i].Style & afsDBCSOne) && !BulkDeletion;
    RemoveChars(line, i, doubleByte ? 2 : 1);
    par->Flags |= parNeedsReformat;
  } else if (line->Next != nullptr) {
    JoinNextLine(par, line);
  } else if (par->Next != nullptr && (par->Flags & parInTable) == 0) {
    JoinNextParagraph(par);
  }
  return true;
}

int TWPRTFText::ReplaceInLine(TParagraph* par, TLine* line, const TAttr* attr, std::string_view text,
                              int oldCount, int index) {
  if (line == nullptr) return 0;
  if (par != nullptr) par->Flags |= parNeedsReformat;
  const int m = static_cast<int>(text.size());
  if (m <= 0 && oldCount <= 0) return 0;
  const int i = std::clamp<int>(index, 0, line->Length);
  const int k = std::clamp(oldCount, 0, line->Length - i);
  const TAttr fill = attr != nullptr ? *attr : NeighbourAttr(line, i);
  if (line->Length + m - k > kMaxLineLength) {
    // More than a line holds: the old characters go, the tail moves to a line of its own and the
    // new text fills this line and as many lines as it needs before the tail.
    if (par == nullptr) return 0;
    RemoveChars(line, i, k);
    if (i < line->Length) SplitLine(par, line, i, 0);
    const int room = std::min(m, kMaxLineLength - line->Length);
    if (!ResizeLine(line, kMaxLineLength + 1)) return 0;
    StoreText(line, i, text.substr(0, static_cast<std::size_t>(room)), fill);
    line->Length = static_cast<std::uint16_t>(i + room);
    line->Text[line->Length] = 0;
    if (room < m) AddTextLines(par, line, text.substr(static_cast<std::size_t>(room)), &fill);
    return m - k;
  }
  DetachObjectChars(line, i, k);
  if (m > k) {
    const int grown = line->Length + m - k;
    if (line->Capacity <= grown && !ResizeLine(line, grown + 6)) return 0;
    const int moved = line->Length - i - k + 1;
    std::memmove(line->Text.get() + i + m, line->Text.get() + i + k, static_cast<std::size_t>(moved));
    if (line->Attrs) MoveCharAttrs(line->Attrs.get(), i + m, line->Attrs.get(), moved, i + k);
    StoreText(line, i, text, fill);
    line->Length = static_cast<std::uint16_t>(grown);
  } else if (m < k) {
    StoreText(line, i, text, fill);
    RemoveChars(line, i + m, k - m);
  } else {
    StoreText(line, i, text, fill);
  }
  return m - k;
}

int TWPRTFText::ReplaceLineText(TParagraph* par, TLine* line, std::string_view text, int oldCount,
                                int index) {
  return ReplaceInLine(par, line, nullptr, text, oldCount, index);
}

// ---- Text inside a paragraph by character index ----

TLine* TWPRTFText::LineAtIndex(TParagraph* par, int& index) const {
  TLine* line = par->FirstLine;
  while (line != nullptr && index > line->Length && line->Next != nullptr) {
    index -= line->Length;
    line = line->Next;
  }
  if (line != nullptr) index = std::min<int>(index, line->Length);
  return line;
}

void TWPRTFText::InsertTextInParagraph(TParagraph* par, int index, const TAttr* attr, std::string_view text) {
  if (par == nullptr || text.empty()) return;
  TLine* after = nullptr;
  if (index > 0) {
    after = LineAtIndex(par, index);
    if (after != nullptr && index > 0 && index < after->Length) SplitLine(par, after, index, 0);
  }
  AddTextLines(par, after, text, attr);
}

void TWPRTFText::DeleteTextInParagraph(TParagraph* par, int start, int count) {
  const int length = ParagraphLength(par);
  start = std::max(0, start);
  if (par == nullptr || count < 1 || start >= length) return;
  par->Flags |= parNeedsReformat;
  const int end = std::min(length, start + count);
  // Split so that the range begins and ends on line boundaries, then empty the lines inside it.
  auto boundary = [&](int at) -> TLine* {
    int offset = at;
    TLine* line = LineAtIndex(par, offset);
    if (offset > 0 && offset < line->Length) return SplitLine(par, line, offset, 0);
    return offset == 0 ? line : line->Next;
  };
  TLine* first = boundary(start);
  TLine* stop = end < length ? boundary(end) : nullptr;
  for (TLine* line = first; line != nullptr && line != stop; line = line->Next) {
    DetachObjectChars(line, 0, line->Length);
    PositionsAfterRemoval(line, 0, line->Length);
    line->Length = 0;
    line->Text[0] = 0;
  }
}

// ---- Paragraphs by number ----

void TWPRTFText::FillFirstLine(TParagraph* par, std::string_view text, const TAttr* attr) {
  TLine* line = par->FirstLine;
  if (line->Attrs) line->Attrs[0] = CurrentAttr;
  const TAttr fill = attr != nullptr ? *attr : NeighbourAttr(line, 0);
  ReplaceInLine(par, line, &fill, text, line->Length, 0);
}

void TWPRTFText::SetParagraphText(int index, std::string_view text, const TAttr* attr) {
  if (FirstPar == nullptr) return;
  TParagraph* par = ParagraphByIndex(std::max(0, index));
  if (par == nullptr)
    par = [this] {
      TParagraph* last = FirstPar;
      while (last->Next != nullptr) last = last->Next;
      return last;
    }();
  while (par->FirstLine->Next != nullptr) DeleteLine(par, par->FirstLine->Next);
  FillFirstLine(par, text, attr);
  par->Flags |= parNeedsReformat;
  Reformat(1);
}

void TWPRTFText::InsertParagraphText(int n, std::string_view text, const TAttr* attr) {
  n = std::max(0, n);
  const bool blank = FirstPar != nullptr && FirstPar->Next == nullptr && IsEmptyParagraph(FirstPar);
  if (n == 0 && !blank) {
    InsertFirstParagraph(text, attr);
    return;
  }
  if (FirstPar == nullptr) return;
  TParagraph* par = ParagraphByIndex(n);
  if (par == nullptr) {
    par = FirstPar;
    while (par->Next != nullptr) par = par->Next;
  }
  if (!(par == FirstPar && par->FirstLine->Length == 0)) InsertParagraph(par, kNewParagraphRoom);
  FillFirstLine(par, text, attr);
  par->Flags |= parNeedsReformat;
  Reformat(1);
}

TParagraph* TWPRTFText::InsertFirstParagraph(std::string_view text, const TAttr* attr) {
  TParagraph* par = nullptr;
  InsertParagraph(par, kNewParagraphRoom);
  if (FirstPar != nullptr) LinkBefore(FirstPar, par);
  ReplaceChainHead(FirstPar, par);
  FirstPar = par;
  NoteStructureChange(nullptr);
  FillFirstLine(par, text, attr);
  return par;
}

void TWPRTFText::EmptyParagraph(TParagraph* par) {
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) EmptyLine(line);
  par->Flags |= parNeedsReformat;
}

void TWPRTFText::DeleteParagraphByIndex(int n) {
  TParagraph* par = ParagraphByIndex(n);
  if (par == nullptr) return;
  if (par->Next == nullptr && par->Prev == nullptr) {
    EmptyParagraph(par);
    return;
  }
  if (Cursor.Par == par) {
    TParagraph* target = par->Next != nullptr ? par->Next : par->Prev;
    Cursor = {target, target->FirstLine, 0};
  }
  DeleteParagraph(par);
}

// ---- Paragraph structure ----

bool TWPRTFText::SplitParagraph(TParagraph* par, TLine* line, int position) {
  if (par == nullptr || line == nullptr) return false;
  if (IsProtectedAt(par, line, position)) return false;
  const int i = std::clamp<int>(position, 0, line->Length);
  if (line->Attrs) {
    // Both words beside the split are checked afresh.
    if (i > 0) line->Attrs[i - 1].Style &= ~afsWasChecked;
    if (i < line->Length) line->Attrs[i].Style &= ~afsWasChecked;
  }
  if (line->Next == nullptr && i == line->Length &&
      (par->Next == nullptr || (par->Next->Flags & parPageBreak) == 0))
    NoBorderInherit = true;
  const int tailLength = line->Length - i;
  TParagraph* created = par;
  InsertParagraph(created, tailLength + kSplitRoom);
  TLine* head = created->FirstLine;
  std::memcpy(head->Text.get(), line->Text.get() + i, static_cast<std::size_t>(tailLength) + 1);
  if (head->Attrs && line->Attrs) MoveCharAttrs(head->Attrs.get(), 0, line->Attrs.get(), tailLength + 1, i);
  head->Length = static_cast<std::uint16_t>(tailLength);
  PositionsAfterSplit(line, i, created, head);
  JoinLinks(head, CutAfter(line));
  for (TLine* moved = head->Next; moved != nullptr; moved = moved->Next)
    PositionsOfLineToParagraph(moved, created);
  line->Length = static_cast<std::uint16_t>(i);
  line->Text[i] = 0;
  par->Flags |= parNeedsReformat;
  created->Flags |= parNeedsReformat;
  return true;
}

TLine* TWPRTFText::InsertChainIntoCell(TParagraph* par, TLine* line, int position, TParagraphChain& chain) {
  if (ParagraphIsEmpty(par)) CopyParagraphProperties(*par, *chain.First(), kLayoutProperties);
  TLine* tail = SplitLine(par, line, position, kSplitRoom);
  TLine* last = line;
  while (!chain.Empty()) {
    TParagraph* pasted = chain.First();
    TParagraph* next = pasted->Next;
    TLine* first = std::exchange(pasted->FirstLine, nullptr);
    if (first != nullptr) {
      TLine* pastedLast = ChainEnd(first);
      SpliceAfter(last, first, pastedLast);
      last = pastedLast;
    }
    chain.DropFirst();
    // One cell holds one paragraph: the pasted paragraphs are separated by forced line breaks.
    if (next != nullptr && !ParagraphIsEmpty(next) && last->Length > 0) {
      const TAttr attr = NeighbourAttr(last, last->Length - 1);
      if (last->Length < kMaxLineLength && EnsureCapacity(last, last->Length + 1)) {
        last->Text[last->Length] = kLineBreak;
        if (last->Attrs) last->Attrs[last->Length] = attr;
        ++last->Length;
        last->Text[last->Length] = 0;
      } else {
        last = AddTextLines(par, last, std::string(1, kLineBreak), &attr);
      }
    }
  }
  par->Flags |= parNeedsReformat;
  return tail;
}

bool TWPRTFText::InsertParagraphs(TParagraph*& par, TLine*& line, int& position, TParagraphChain chain) {
  if (chain.Empty()) return false;
  for (TParagraph* p = chain.First(); p != nullptr; p = p->Next) TParagraphNumbering::MarkUnknown(p);
  if (par == nullptr) {
    if (FirstPar == nullptr) {
      FirstPar = chain.Release();
      ResetNumbering();
      par = FirstPar;
      line = par->FirstLine;
      position = 0;
      Cursor = {par, line, 0};
      return true;
    }
    // A document that has text keeps it: the chain goes to its end.
    par = FirstPar;
    while (par->Next != nullptr) par = par->Next;
    line = LastLine(par);
    position = line->Length;
  }
  if (line == nullptr || !LineInParagraph(par, line)) line = LastLine(par);
  position = std::clamp<int>(position, 0, line->Length);
  if (par->Flags & parInTable) {
    line = InsertChainIntoCell(par, line, position, chain);
    position = 0;
    return false;
  }
  // A table goes into a paragraph of its own, unless protection keeps the paragraph whole.
  if ((chain.First()->Flags & parInTable) && (par->Next != nullptr || par->FirstLine->Length > 0) &&
      SplitParagraph(par, line, position)) {
    par = par->Next;
    line = par->FirstLine;
    position = 0;
  }
  TLine* tail = SplitLine(par, line, position, kSplitRoom);
  // Nothing below can fail: the document takes the chain over.
  TParagraph* lastPar = chain.Last();
  TParagraph* head = chain.Release();
  const bool atStart = position == 0 && line == par->FirstLine;
  TParagraph replaced;
  CopyParagraphProperties(replaced, *par, kLayoutProperties);
  // Every property of the pasted paragraph; the record's place, lines, objects and number stay.
  if (atStart) CopyParagraphProperties(*par, *head, pcAll);
  // The first pasted paragraph's lines go between the head and the tail of the split line.
  TLine* first = std::exchange(head->FirstLine, nullptr);
  if (first != nullptr) SpliceAfter(line, first, ChainEnd(first));
  NoteStructureChange(par);
  TParagraph* rest = CutAfter(head);
  FreeDetachedChain(head);
  if (rest != nullptr) {
    // The tail of the split line and the lines after it end the last pasted paragraph.
    CutAfter(tail->Prev);
    if (TLine* lastLine = LastLine(lastPar); lastLine != nullptr)
      JoinLinks(lastLine, tail);
    else
      lastPar->FirstLine = tail;
    for (TLine* moved = tail; moved != nullptr; moved = moved->Next)
      PositionsOfLineToParagraph(moved, lastPar);
    JoinLinks(lastPar, par->Next);
    JoinLinks(par, rest);
    if (atStart) CopyParagraphProperties(*lastPar, replaced, kLayoutProperties);
    par->Flags |= parNeedsReformat;
    par = lastPar;
  }
  line = tail;
  position = 0;
  par->Flags |= parNeedsReformat;
  return true;
}
