#include "richtext/model/wprtf_text.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "base/scoped_value.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wp_defs.h"
#include "richtext/model/wp_object_base.h"

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;
constexpr TColor kBlue = 0xFF0000;
constexpr int kClearedParagraphRoom = 100;
constexpr std::int16_t kCacheCharWidth = 16;
constexpr int kCacheLineHeight = 16;
constexpr int kCacheBaseLine = 14;

}  // namespace

TWPRTFText::TWPRTFText() : ScreenResolution(ScreenPixelsPerInch) {
  InsertPointAttr.Kind = afsIsInsertpoint;
  InsertPointAttr.SetTextColor(kRed);
  HiddenTextAttr.Kind = afsHidden;
  HiddenTextAttr.SetHidden(tsTRUE);
  AutomaticTextAttr.Kind = afsAutomatic;
  HyperlinkTextAttr.Kind = afsHyperLink;
  HyperlinkTextAttr.SetUnderlineColor(kBlue);
  HyperlinkTextAttr.SetUnderline(tsTRUE);
  BookmarkTextAttr.Kind = afsBookmark;
  BookmarkTextAttr.SetUnderlineColor(kGreen);
  BookmarkTextAttr.SetUnderline(tsTRUE);

  Header.UsedUnit = UnitIn;
  Header.RichText = true;
  Header.OnPoolFull = [this] { CollectUnusedTabs(); };

  CurrentAttr.Size = static_cast<std::uint8_t>(DefaultFontSize);
  SetFontCacheSize(::FontCacheSize);

  TParagraph* first = nullptr;
  InsertParagraph(first, kNewParagraphRoom);
  FirstPar = first;
  Cursor = {first, first->FirstLine, 0};
  InitOutlineLevels();
}

TWPRTFText::~TWPRTFText() {
  UnlockAndLeaveLayers();
  while (!SpecialTexts_.empty()) delete SpecialTexts_.back();
  OwnedObjects.clear();
  FreeParagraphChain(FirstPar);
  FirstPar = nullptr;
  ClearObjects();
}

// ---- Virtual operations with the model's own bodies ----

void TWPRTFText::SetCharAttr(TLine*, int, const TAttr&) {}
std::string TWPRTFText::GetNumberText(TParagraph*) {
  return {};
}
void TWPRTFText::SetCurrentAttr(const TAttr& attr) {
  CurrentAttr = attr;
}
void TWPRTFText::Reformat(int) {}
void TWPRTFText::Remeasure() {}
void TWPRTFText::Invalidate() {}
bool TWPRTFText::DeleteSelection() {
  return false;
}
void TWPRTFText::CalcPageOffset() {}
void TWPRTFText::UpdateObjects(TWPObjectBase*) {}
void TWPRTFText::SelectObject(TTextObj*) {}
void TWPRTFText::SelectObjectChar(int) {}
bool TWPRTFText::GetObjectScreenRect(TWPObjectBase*) {
  return false;
}
bool TWPRTFText::PaintObject(TWPObjectBase*) {
  return false;
}

bool TWPRTFText::Clear() {
  if (Busy) return false;
  TScopedValue busy(Busy, true);
  // Everything from the header reset on runs even when an earlier step raised, so the document is
  // left whole with one empty paragraph.
  auto finish = [this] {
    FreeParagraphChain(FirstPar);
    FirstPar = nullptr;
    ResetNumbering();
    ResetFontCache();
    InitOutlineLevels();
    DefaultAttr = TAttr{};
    DefaultAttr.Font = CurrentAttr.Font;
    DefaultAttr.Size = static_cast<std::uint8_t>(DefaultFontSize);
    Header.Reset(KeepSpecialTexts);
    BookmarkNames.Clear();
    ClearObjects();
    ClearFootnotes();
    Header.RichText = !PlainText;
    TParagraph* first = nullptr;
    InsertParagraph(first, kClearedParagraphRoom);
    first->Flags |= parNeedsReformat;
    FirstPar = first;
    Cursor = {first, first->FirstLine, 0};
    ClearSelection();
    // A text emptied for an undo snapshot is laid out with the snapshot's text.
    if (!LoadingForUndo) Reformat(1);
  };
  try {
    UnlockAndLeaveLayers();
    TableDefs.Clear();
    if (!KeepSpecialTexts) {
      ClearSpecialTexts();
      Header.ClearFonts();
    }
    TagNames.Clear();
    StyleList.Clear();
    NumberStyles.Clear();
    if (!RestoringFromUndo) {
      ClearUndo(nullptr);
      if (OnUNDOKindChanged) OnUNDOKindChanged(EditorControl, 0);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return true;
}

// ---- Records ----

TParagraph* TWPRTFText::NewParagraph() {
  auto* par = new TParagraph{};
  TParagraphNumbering::MarkUnknown(par);
  return par;
}

TLine* TWPRTFText::NewLine() {
  return new TLine{};
}

bool TWPRTFText::AllocLineChars(TLine* line, int n) {
  if (line == nullptr || n <= 0 || n > kMaxLineCapacity) return false;
  line->Text.reset(new (std::nothrow) char[static_cast<std::size_t>(n)]());
  line->Capacity = line->Text ? static_cast<std::uint16_t>(n) : 0;
  return line->Text != nullptr;
}

bool TWPRTFText::AllocLineAttrs(TLine* line, int n) {
  if (line == nullptr || n <= 0 || n > kMaxLineCapacity) return false;
  line->Attrs.reset(new (std::nothrow) TAttr[static_cast<std::size_t>(n)]());
  line->Capacity = line->Attrs ? static_cast<std::uint16_t>(n) : 0;
  return line->Attrs != nullptr;
}

void TWPRTFText::FreeLine(TLine* line) {
  if (line == nullptr) return;
  line->Text.reset();
  line->Attrs.reset();
  line->Capacity = 0;
  line->Length = 0;
}

void TWPRTFText::FreeParObjects(TParagraph* par) {
  if (par != nullptr) FreeParObjectChain(par);
}

void TWPRTFText::FreeParagraph(TParagraph*& par) {
  if (par == nullptr) return;
  ForgetFreedParagraph(par);
  FreeParObjects(par);
  delete par;
  par = nullptr;
}

void TWPRTFText::FreeParagraphChain(TParagraph* first) {
  // A long document's records are far apart in memory: the next record is asked for while the
  // current one's buffers are freed.
  while (first != nullptr) {
    TParagraph* next = first->Next;
    if (next != nullptr) __builtin_prefetch(next, 1);
    TLine* line = first->FirstLine;
    while (line != nullptr) {
      TLine* following = line->Next;
      if (following != nullptr) __builtin_prefetch(following, 1);
      DetachObjectChars(line, 0, line->Length);
      ForgetFreedLine(line);
      delete line;
      line = following;
    }
    first->FirstLine = nullptr;
    FreeParagraph(first);
    first = next;
  }
}

// ---- Memory format ----

void TWPRTFText::SetMemoryFormat(TWPMemoryFormat format) {
  if (format == fmPlainText)
    ToPlainText();
  else
    ToRichText();
}

void TWPRTFText::ToRichText() {
  if (Header.RichText || FirstPar == nullptr || Busy) {
    Header.RichText = true;
    PlainText = false;
    return;
  }
  TScopedValue busy(Busy, true);
  if (CurrentAttr.Size == 0) CurrentAttr.Size = static_cast<std::uint8_t>(DefaultFontSize);
  const TCharWidthTable& font = CurrentFontEntry();
  bool failed = false;
  ForEachChain([&](TParagraph* first) {
    for (TParagraph* par = first; par != nullptr && !failed; par = par->Next)
      for (TLine* line = par->FirstLine; line != nullptr && !failed; line = line->Next) {
        std::unique_ptr<TAttr[]> attrs(new (std::nothrow) TAttr[line->Capacity]());
        if (!attrs) {
          failed = true;
          break;
        }
        for (int i = 0; i <= line->Length && i < line->Capacity; ++i) {
          attrs[i] = CurrentAttr;
          attrs[i].Width = static_cast<std::int16_t>(font.Widths[static_cast<std::uint8_t>(line->Text[i])]);
        }
        line->Attrs = std::move(attrs);
        line->Height = CurrentAttr.Height;
        line->Base = CurrentAttr.Base;
      }
  });
  if (failed) {
    // Half a conversion is no format at all: back to plain text, whole.
    ForEachChain([](TParagraph* first) {
      for (TParagraph* par = first; par != nullptr; par = par->Next)
        for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) line->Attrs.reset();
    });
    return;
  }
  Header.RichText = true;
  PlainText = false;
  ForEachChain([](TParagraph* first) {
    for (TParagraph* par = first; par != nullptr; par = par->Next) par->Flags |= parNeedsReformat;
  });
  Reformat(1);
}

void TWPRTFText::ToPlainText() {
  if (!Header.RichText || FirstPar == nullptr || Busy) {
    Header.RichText = false;
    PlainText = true;
    return;
  }
  TScopedValue busy(Busy, true);
  const TCharWidthTable& font = CurrentFontEntry();
  ForEachChain([&](TParagraph* first) {
    for (TParagraph* par = first; par != nullptr; par = par->Next) {
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
        line->Attrs.reset();
        line->Height = font.Height;
        line->Base = font.Base;
      }
      par->Flags |= parNeedsReformat;
    }
  });
  Header.RichText = false;
  PlainText = true;
  Reformat(1);
}

// ---- Font metrics cache ----

void TWPRTFText::SetFontCacheSize(int n) {
  FontCacheCapacity_ = std::max(1, n);
  FontCache_.assign(1, TCharWidthTable{});
  ResetFontCache();
}

TCharWidthTable& TWPRTFText::FontEntry(int n) {
  if (n < 0 || n >= FontCacheCapacity_) throw std::out_of_range("font cache entry");
  if (static_cast<std::size_t>(n) >= FontCache_.size()) FontCache_.resize(static_cast<std::size_t>(n) + 1);
  return FontCache_[static_cast<std::size_t>(n)];
}

void TWPRTFText::ResetFontCache() {
  FontCacheUsed_ = 1;
  FontCacheCurrent_ = 0;
  TCharWidthTable& first = FontCache_.front();
  first.Widths.fill(kCacheCharWidth);
  first.Height = static_cast<std::int16_t>(ScreenToLayout(kCacheLineHeight));
  first.Base = static_cast<std::int16_t>(ScreenToLayout(kCacheBaseLine));
}

int TWPRTFText::ScreenToLayout(int value) const {
  return ScreenResMode == rm1440 ? WPMulDiv(value, LayoutResolution, ScreenResolution) : value;
}

int TWPRTFText::LayoutToScreen(int value) const {
  return ScreenResMode == rm1440 ? WPMulDiv(value, ScreenResolution, LayoutResolution) : value;
}

// ---- Queries ----

bool TWPRTFText::IsEmpty() const {
  if (FirstPar == nullptr) return true;
  if (FirstPar->Next != nullptr) return false;
  const TLine* line = FirstPar->FirstLine;
  return line == nullptr || (line->Next == nullptr && line->Length == 0);
}

int TWPRTFText::CountParagraphs() const {
  if (FirstPar == nullptr || (FirstPar->Next == nullptr && ParagraphIsEmpty(FirstPar))) return 0;
  int count = 0;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next) ++count;
  return count;
}

TParagraph* TWPRTFText::ParagraphByIndex(int n) const {
  if (n < 0) return nullptr;
  TParagraph* par = FirstPar;
  while (par != nullptr && n-- > 0) par = par->Next;
  return par;
}

int TWPRTFText::ParagraphLengthByIndex(int n) const {
  return ParagraphLength(ParagraphByIndex(n));
}

int TWPRTFText::ParagraphIndexOf(const TParagraph* first, const TParagraph* par) {
  int rank = 1;
  for (const TParagraph* p = first; p != nullptr; p = p->Next, ++rank)
    if (p == par) return rank;
  return -1;
}

int TWPRTFText::GetCursorPosition() const {
  int position = 0;
  for (const TParagraph* par = FirstPar; par != nullptr && par != Cursor.Par; par = par->Next)
    position += ParagraphLength(par) + 1;
  if (Cursor.Par != nullptr)
    for (const TLine* line = Cursor.Par->FirstLine; line != nullptr && line != Cursor.Line; line = line->Next)
      position += line->Length;
  return position + Cursor.Pos;
}

void TWPRTFText::SetCursorPosition(int position) {
  if (FirstPar == nullptr || FirstPar->FirstLine == nullptr) return;
  Cursor = PlaceFrom(FirstPar, std::max(0, position));
}

TTextPosition TWPRTFText::PlaceFrom(TParagraph* par, int offset) {
  int p = offset;
  TLine* line = par->FirstLine;
  while (line->Length < p) {
    if (line->Next == nullptr && par->Next == nullptr) break;
    p -= line->Length;
    if (line->Next == nullptr) {
      par = par->Next;
      line = par->FirstLine;
      --p;
    } else {
      line = line->Next;
    }
  }
  p = std::min<int>(p, line->Length);
  if (p >= line->Length && line->Next != nullptr) return {par, line->Next, 0};
  return {par, line, p};
}

int TWPRTFText::GetParagraphText(int n, std::span<char> buffer) const {
  const TParagraph* par = ParagraphByIndex(n);
  if (buffer.empty()) return 0;
  buffer[0] = 0;
  if (par == nullptr) return 0;
  // The buffer keeps one spare byte beside the terminator.
  const std::size_t room = buffer.size() >= 2 ? buffer.size() - 2 : 0;
  std::size_t length = 0;
  for (const TLine* line = par->FirstLine; line != nullptr && length < room; line = line->Next) {
    std::size_t take = std::min<std::size_t>(line->Length, room - length);
    std::memcpy(buffer.data() + length, line->Text.get(), take);
    length += take;
  }
  buffer[length] = 0;
  return static_cast<int>(length);
}

int CopyParagraphText(const TParagraph* par, int start, std::span<char> buffer, int count) {
  if (buffer.empty()) return 0;
  buffer[0] = 0;
  if (par == nullptr || count <= 0) return 0;
  int skip = std::max(0, start);
  const std::size_t limit = std::min<std::size_t>(static_cast<std::size_t>(count), buffer.size() - 1);
  std::size_t copied = 0;
  for (const TLine* line = par->FirstLine; line != nullptr && copied < limit; line = line->Next) {
    if (skip >= line->Length) {
      skip -= line->Length;
      continue;
    }
    std::size_t take = std::min<std::size_t>(line->Length - skip, limit - copied);
    std::memcpy(buffer.data() + copied, line->Text.get() + skip, take);
    copied += take;
    skip = 0;
  }
  buffer[copied] = 0;
  return static_cast<int>(copied);
}

// ---- Position bookkeeping ----

void TWPRTFText::ClearSelection() {
  SelAnchor.Clear();
  SelEnd.Clear();
  SelReversed = false;
}

void TWPRTFText::ReplaceChainHead(TParagraph* oldHead, TParagraph* newHead) {
  if (oldHead == nullptr) return;
  if (FirstPar == oldHead) {
    FirstPar = newHead;
    ResetNumbering();
  }
  if (BodyFirstPar == oldHead) BodyFirstPar = newHead;
  if (LockedText_ != nullptr && LockedText_->SavedFirst_ == oldHead) LockedText_->SavedFirst_ = newHead;
  for (TWPSpecialTextProperty* text : SpecialTexts_)
    if (text->First == oldHead) text->First = newHead;
}

void TWPRTFText::PositionsOnParagraphTo(const TParagraph* par, const TTextPosition& target) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Par == par) pos = target;
  });
}

void TWPRTFText::PositionsOnLineTo(const TLine* line, const TTextPosition& target) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Line == line) pos = target;
  });
}

void TWPRTFText::PositionsOfLineToParagraph(const TLine* line, TParagraph* par) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Line == line) pos.Par = par;
  });
}

void TWPRTFText::PositionsAfterSplit(TLine* line, int at, TParagraph* tailPar, TLine* tail) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Line == line && pos.Pos > at) pos = {tailPar, tail, pos.Pos - at};
  });
}

void TWPRTFText::PositionsAfterRemoval(const TLine* line, int at, int count) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Line == line && pos.Pos > at) pos.Pos = std::max(at, pos.Pos - count);
  });
}

// A record freed while a position still names it (a caller freeing a live chain) leaves the
// position empty rather than dangling.
void TWPRTFText::ForgetFreedParagraph(const TParagraph* par) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Par == par) pos.Clear();
  });
  if (SelAnchor.Par == nullptr || SelEnd.Par == nullptr) ClearSelection();
  Numbering_.Forget(par);
  ++FreedParagraphs_;
  if (FirstPar == par) FirstPar = nullptr;
  if (BodyFirstPar == par) BodyFirstPar = nullptr;
  if (LockedText_ != nullptr && LockedText_->SavedFirst_ == par) LockedText_->SavedFirst_ = nullptr;
  for (TWPSpecialTextProperty* text : SpecialTexts_)
    if (text->First == par) text->First = nullptr;
}

void TWPRTFText::ForgetFreedLine(const TLine* line) {
  ForEachTrackedPosition([&](TTextPosition& pos) {
    if (pos.Line == line) pos.Clear();
  });
  if (SelAnchor.Par == nullptr || SelEnd.Par == nullptr) ClearSelection();
}

void TWPRTFText::ForEachChain(const std::function<void(TParagraph* first)>& visit) const {
  std::vector<const TParagraph*> seen;
  auto once = [&](TParagraph* first) {
    if (first == nullptr || std::find(seen.begin(), seen.end(), first) != seen.end()) return;
    seen.push_back(first);
    visit(first);
  };
  once(FirstPar);
  once(BodyFirstPar);
  if (LockedText_ != nullptr) once(LockedText_->SavedFirst_);
  for (TWPSpecialTextProperty* text : SpecialTexts_) once(text->First);
  // Undo copies share the tab pool, the fonts and the object records, and follow the memory format.
  for (const auto& step : UndoSteps_) ForEachCopy(*step, once);
}
