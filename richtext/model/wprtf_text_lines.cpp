// Line-level building blocks of the document's edits: creating, resizing, splitting and filling
// lines, removing characters, and deleting lines and paragraphs.
#include <algorithm>
#include <cstring>
#include <new>

#include "richtext/model/chain_links.h"
#include "richtext/model/wp_object_base.h"
#include "richtext/model/wprtf_text.h"

namespace {

int RoomFor(int n) {
  return std::max(8, std::min(n, kMaxLineLength) + 4);
}

}  // namespace

void TWPRTFText::InsertLine(TLine*& line, int n) {
  TLineSlots none;
  InsertLine(line, n, none);
}

void TWPRTFText::InsertLine(TLine*& line, int n, TLineSlots& spare) {
  TLine* created = NewLine();
  const int capacity = RoomFor(n);
  if (spare.Capacity == capacity && spare.Text && (PlainText || spare.Attrs)) {
    created->Text = std::move(spare.Text);
    if (!PlainText) created->Attrs = std::move(spare.Attrs);
    created->Capacity = static_cast<std::uint16_t>(capacity);
    spare = {};
  } else if (!AllocLineChars(created, capacity) || (!PlainText && !AllocLineAttrs(created, capacity))) {
    delete created;
    throw std::bad_alloc();
  }
  if (created->Attrs) created->Attrs[0] = CurrentAttr;
  created->Height = DefaultLineHeight;
  if (line != nullptr) LinkAfter(line, created);
  line = created;
}

bool TWPRTFText::ResizeLine(TLine* line, int n) {
  TLineSlots former;
  return ResizeLine(line, n, former);
}

bool TWPRTFText::ResizeLine(TLine* line, int n, TLineSlots& former) {
  if (line == nullptr) return false;
  n = std::max(2, n + (n & 1));
  if (n > kMaxLineCapacity) return false;
  std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<std::size_t>(n)]());
  std::unique_ptr<TAttr[]> attrs;
  if (!PlainText) attrs.reset(new (std::nothrow) TAttr[static_cast<std::size_t>(n)]());
  if (!text || (!PlainText && !attrs)) return false;
  const int keep = std::min<int>(line->Capacity, n);
  if (line->Text) std::memcpy(text.get(), line->Text.get(), static_cast<std::size_t>(keep));
  if (attrs && line->Attrs) MoveCharAttrs(attrs.get(), 0, line->Attrs.get(), keep, 0);
  if (line->Length >= n) {
    DetachObjectChars(line, n - 1, line->Length - (n - 1));
    PositionsAfterRemoval(line, n - 1, line->Length);
    line->Length = static_cast<std::uint16_t>(n - 1);
  }
  text[line->Length] = 0;
  former = {std::move(line->Text), std::move(line->Attrs), line->Capacity};
  line->Text = std::move(text);
  line->Attrs = std::move(attrs);
  line->Capacity = static_cast<std::uint16_t>(n);
  return true;
}

TAttr TWPRTFText::NeighbourAttr(const TLine* line, int index) const {
  if (line == nullptr || !line->Attrs) return CurrentAttr;
  TAttr attr = line->Attrs[std::clamp(index, 0, line->Capacity - 1)];
  // New text takes the looks of its neighbour, never its standing as an object's placeholder.
  if (attr.Style & afsIsObject) {
    attr.Style &= ~afsIsObject;
    attr.Tag = 0;
  }
  return attr;
}

bool TWPRTFText::EnsureCapacity(TLine* line, int needed) {
  if (needed > kMaxLineLength) return false;
  return line->Capacity > needed || ResizeLine(line, needed + 10);
}

void TWPRTFText::StoreText(TLine* line, int at, std::string_view text, const TAttr& attr) {
  if (text.empty()) return;  // an empty view may carry no buffer at all
  std::memcpy(line->Text.get() + at, text.data(), text.size());
  if (line->Attrs) std::fill_n(line->Attrs.get() + at, text.size(), attr);
}

TLine* TWPRTFText::SplitLine(TParagraph* par, TLine* line, int at, int extra) {
  at = std::clamp<int>(at, 0, line->Length);
  const int tailLength = line->Length - at;
  TLine* tail = line;
  InsertLine(tail, tailLength + extra);
  std::memcpy(tail->Text.get(), line->Text.get() + at, static_cast<std::size_t>(tailLength));
  if (tail->Attrs && line->Attrs) MoveCharAttrs(tail->Attrs.get(), 0, line->Attrs.get(), tailLength + 1, at);
  tail->Length = static_cast<std::uint16_t>(tailLength);
  tail->Text[tailLength] = 0;
  line->Length = static_cast<std::uint16_t>(at);
  line->Text[at] = 0;
  PositionsAfterSplit(line, at, par, tail);
  par->Flags |= parNeedsReformat;
  return tail;
}

TLine* TWPRTFText::AddTextLines(TParagraph* par, TLine* after, std::string_view text, const TAttr* attr) {
  const TAttr fill = attr != nullptr ? *attr : FallbackAttr;
  do {
    std::string_view chunk = text.substr(0, kMaxLineLength);
    text.remove_prefix(chunk.size());
    TLine* line = after;
    InsertLine(line, static_cast<int>(chunk.size()));
    if (after == nullptr) {
      JoinLinks(line, par->FirstLine);
      par->FirstLine = line;
    }
    StoreText(line, 0, chunk, fill);
    line->Length = static_cast<std::uint16_t>(chunk.size());
    line->Text[line->Length] = 0;
    after = line;
  } while (!text.empty());
  par->Flags |= parNeedsReformat;
  return after;
}

void TWPRTFText::DetachObjectChars(const TLine* line, int from, int count) {
  // Without object records no character stands for one: freeing a whole document then skips the
  // look at each of its characters.
  if (line == nullptr || !line->Attrs || FirstObject_ == nullptr) return;
  const int end = std::min<int>(line->Length, from + count);
  for (int i = std::max(0, from); i < end; ++i) {
    if ((line->Attrs[i].Style & afsIsObject) == 0) continue;
    TTextObj* record = FindObject(line->Attrs[i].Tag);
    if (record == nullptr) continue;
    record->InTextMark = false;
    record->ControlShown = false;
    if (record->Object != nullptr) record->Object->HideControl();
  }
}

void TWPRTFText::DetachObjectsInParagraph(const TParagraph* par) {
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
    DetachObjectChars(line, 0, line->Length);
}

void TWPRTFText::RemoveChars(TLine* line, int at, int count) {
  at = std::clamp<int>(at, 0, line->Length);
  count = std::clamp<int>(count, 0, line->Length - at);
  if (count == 0) return;
  DetachObjectChars(line, at, count);
  const int moved = line->Length - at - count + 1;  // the terminator moves along
  std::memmove(line->Text.get() + at, line->Text.get() + at + count, static_cast<std::size_t>(moved));
  if (line->Attrs) MoveCharAttrs(line->Attrs.get(), at, line->Attrs.get(), moved, at + count);
  line->Length = static_cast<std::uint16_t>(line->Length - count);
  PositionsAfterRemoval(line, at, count);
}

void TWPRTFText::DeleteLine(TParagraph* par, TLine* line) {
  if (par == nullptr || line == nullptr) return;
  DetachObjectChars(line, 0, line->Length);
  if (line->Prev != nullptr) {
    TLine* prev = line->Prev;
    PositionsOnLineTo(line, {par, prev, prev->Length});
    Unlink(line);
    delete line;
    par->Flags |= parNeedsReformat;
    return;
  }
  TParagraph* prevPar = par->Prev;
  if (prevPar != nullptr) {
    // The paragraph's remaining lines join the paragraph before it.
    TLine* last = LastLine(prevPar);
    NoteStructureChange(prevPar);
    PositionsOnLineTo(line, {prevPar, last, last->Length});
    for (TLine* moved = line->Next; moved != nullptr; moved = moved->Next)
      PositionsOfLineToParagraph(moved, prevPar);
    JoinLinks(last, CutAfter(line));
    Unlink(par);
    par->FirstLine = nullptr;
    delete line;
    FreeParagraph(par);
    prevPar->Flags |= parNeedsReformat;
    return;
  }
  if (line->Next != nullptr) {
    PositionsOnLineTo(line, {par, line->Next, 0});
    par->FirstLine = CutAfter(line);
    delete line;
    par->Flags |= parNeedsReformat;
    return;
  }
  if (par->Next != nullptr) {
    TParagraph* next = par->Next;
    PositionsOnParagraphTo(par, {next, next->FirstLine, 0});
    ReplaceChainHead(par, next);
    NoteStructureChange(nullptr);
    CutAfter(par);
    par->FirstLine = nullptr;
    delete line;
    FreeParagraph(par);
    return;
  }
  line->Length = 0;
  line->Text[0] = 0;
  PositionsOnLineTo(line, {par, line, 0});
  par->Flags |= parNeedsReformat;
}

void TWPRTFText::DeleteParagraph(TParagraph*& par) {
  if (par == nullptr) return;
  TParagraph* prev = par->Prev;
  TParagraph* next = par->Next;
  DetachObjectsInParagraph(par);
  if (next != nullptr)
    PositionsOnParagraphTo(par, {next, next->FirstLine, 0});
  else if (prev != nullptr)
    PositionsOnParagraphTo(par, {prev, LastLine(prev), LastLine(prev)->Length});
  ReplaceChainHead(par, next);
  NoteStructureChange(prev);
  TParagraph* doomed = par;
  Unlink(doomed);
  FreeParagraphChain(doomed);
  par = next;
}

void TWPRTFText::InsertTextLine(std::string_view text, const TAttr& attr) {
  if (text.empty() || Cursor.Par == nullptr || Cursor.Line == nullptr) return;
  TParagraph* par = Cursor.Par;
  TLine* line = Cursor.Line;
  if (Cursor.Pos < line->Length || line->Next != nullptr) SplitLine(par, line, Cursor.Pos, 0);
  TLine* last = AddTextLines(par, line, text, &attr);
  Cursor = {par, last, last->Length};
}
