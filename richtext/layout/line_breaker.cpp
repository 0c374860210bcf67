#include "richtext/layout/line_breaker.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "base/double_byte_code_page.h"
#include "richtext/layout/dbcs.h"
#include "richtext/layout/east_asian_breaks.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/table_rows.h"

namespace {

constexpr int kUnlimited = INT_MAX / 4;
constexpr std::uint8_t kFreshLineFlags = 0x40 | 0x80;  // marks of the old line a new line drops
constexpr std::uint8_t kCarriedOver = 0x40;

int ClampWidth(int w) {
  return std::clamp(w, 0, 32767);
}

}  // namespace

int TLineBreaker::Width(int i) const {
  if (Rich_) return Attrs_[static_cast<std::size_t>(i)].Width;
  return Doc_.CurrentFontEntry().Widths[static_cast<unsigned char>(Text_[static_cast<std::size_t>(i)])];
}

bool TLineBreaker::IsLead(int i, const TOptions& options) const {
  if (!(options.DBCSMode & wpdb_Enabled)) return false;
  if (Rich_) return (Attrs_[static_cast<std::size_t>(i)].Style & afsDBCSOne) != 0;
  return IsLeadByte(static_cast<unsigned char>(Text_[static_cast<std::size_t>(i)]), options.CodePage);
}

char16_t TLineBreaker::PairCharacter(int i, const TOptions& options) const {
  const auto at = static_cast<std::size_t>(i);
  if (!IsLead(i, options) || at + 1 >= Text_.size()) return 0;
  // As the measuring read it: a font of an East Asian set holds its pairs in that set's page.
  const int fontPage = Rich_ ? DoubleByteCodePageOfCharset(Doc_.Header.Font(Attrs_[at].Font).Charset) : 0;
  const TDoubleByteCodePage* page = TDoubleByteCodePage::Find(fontPage != 0 ? fontPage : options.CodePage);
  return page != nullptr ? page->PairToUnicode(static_cast<unsigned char>(Text_[at]),
                                               static_cast<unsigned char>(Text_[at + 1]))
                         : 0;
}

void TLineBreaker::Collect(TParagraph* par) {
  Text_.clear();
  Attrs_.clear();
  Old_.clear();
  OldWidths_.clear();
  Rich_ = par->FirstLine != nullptr && par->FirstLine->Attrs != nullptr;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    const int start = static_cast<int>(Text_.size());
    Text_.append(line->Text.get(), line->Length);
    if (Rich_) {
      if (line->Attrs)
        Attrs_.insert(Attrs_.end(), line->Attrs.get(), line->Attrs.get() + line->Length);
      else
        Attrs_.resize(Text_.size(), Doc_.CurrentAttr);
    }
    for (std::size_t i = static_cast<std::size_t>(start); Rich_ && i < Attrs_.size(); ++i)
      OldWidths_.push_back(Attrs_[i].Width);
    Old_.push_back({start, line->Length, line->Height, line->StretchAdvance, line->Y, line->PageNumber,
                    line->SpaceAbove, line->SpaceBelow, line->Flags});
  }
}

// The height a line gets from its tallest character, with the paragraph's spacing: what the layout
// will give it, so that the objects met beside it are those met once it is placed.
int TLineBreaker::PlacedHeight(const TParagraph* par, bool firstLine, int tallest) const {
  int height = tallest > 0 ? tallest : Doc_.CurrentFontEntry().Height;
  int base = height;
  int extra = 0;
  Doc_.ApplyLineSpacing(par, height, extra, base);
  if (firstLine && par->SpaceBefore > 0) height += std::max(0, Doc_.TwipsToY(par->SpaceBefore));
  return std::max(1, height);
}

// The end (exclusive) of the line that starts at `start`, `keepEnd` at the latest; `place` takes the
// line's height.
int TLineBreaker::LineEnd(TParagraph* par, int start, bool firstLine, const TOptions& options, int keepEnd,
                          TLinePlace& place) {
  const int n = static_cast<int>(Text_.size());
  const bool tabsResolved = par->Align == paralLeft || par->Align == paralBlock;
  const bool noWrap = (par->Flags & parNoWordWrap) != 0;
  const int available = noWrap ? kUnlimited : Doc_.LineAvailable(par, firstLine);
  const int edgeOffset = Doc_.LineLeft(par, firstLine) - Doc_.GetTextLeft(par, false);
  const int lineLimit = std::clamp(options.LineLimit, 2, kMaxLineLength);
  const bool floating = Rich_ && Doc_.HasFlowingObjects();
  int limit = available;
  int lineOffset = edgeOffset;
  int tallest = 0;
  // Objects beside the line narrow it; a taller character may meet more of them.
  auto besideObjects = [&] {
    place.Height = PlacedHeight(par, firstLine, tallest);
    if (!floating) return;
    const TWPRTFTextIo::TFloatingRoom room = Doc_.FloatingRoom(par, firstLine, place.Y, place.Height);
    if (!noWrap) limit = std::max(1, available - room.Left - room.Right);
    lineOffset = edgeOffset + room.Left;
  };
  besideObjects();

  int x = 0;
  int afterBlank = 0;  // characters up to and including the last blank
  int afterTab = 0;    // characters up to and including the last tab
  int beforePair = 0;  // characters before the last ideograph the line may start again at
  char16_t pair = 0;   // the ideograph or kana of the last pair dealt; 0 after any other character
  bool rightTab = false;
  bool earlierTab = false;
  int i = start;
  for (; i < n; ++i) {
    const int count = i - start;
    if (count >= lineLimit) return i;
    if (i >= keepEnd && count > 0) return i;
    if (i == options.LineStart && count > 0) return i;
    const char c = Text_[static_cast<std::size_t>(i)];
    const bool hidden = Rich_ && (Attrs_[static_cast<std::size_t>(i)].Style & options.HiddenMask) != 0;
    const bool marked =
        IsLead(i, options) || (Rich_ && (Attrs_[static_cast<std::size_t>(i)].Style & afsDBCSTwo));
    const bool blank = !marked && (c == ' ' || (c == '\t' && !tabsResolved));
    if (IsLead(i, options)) {
      const char16_t here = PairCharacter(i, options);
      if (count > 0 && MayBreakBetween(pair, here)) beforePair = count;
      pair = here;
    } else if (!marked) {
      pair = 0;
    }
    if (Rich_ && !hidden && !blank && Attrs_[static_cast<std::size_t>(i)].Height > tallest) {
      tallest = Attrs_[static_cast<std::size_t>(i)].Height;
      besideObjects();
    }
    int w = hidden ? 0 : Width(i);
    bool stopIsRight = false;
    if (!hidden && !marked && c == '\t' && tabsResolved) {
      const std::string_view after = std::string_view(Text_).substr(static_cast<std::size_t>(i) + 1);
      const int stop = Doc_.TabStopBefore(par, firstLine, earlierTab, lineOffset + x, after,
                                          Rich_ ? Attrs_.data() + i + 1 : nullptr, &stopIsRight) -
                       lineOffset;
      w = std::max(0, stop - x);
      if (Rich_) Attrs_[static_cast<std::size_t>(i)].Width = static_cast<std::int16_t>(ClampWidth(w));
    }
    if (!options.KeepBreaks && !noWrap && count > 0 && !hidden && !blank && !(c == '\t' && tabsResolved)) {
      const bool leadPairStart = count == 1 && IsLead(start, options);
      const int reach = x + (rightTab ? w / 2 : w);
      if (reach > limit && !leadPairStart) {
        if (options.DBCSMode & wpdb_NoWordWrapAtSpace) return i;
        if (!rightTab) {
          const int wordEnd = std::max(afterBlank, beforePair);
          if (wordEnd >= 2) return start + wordEnd;
          if (afterTab >= 2) return start + afterTab;
        }
        return i;
      }
    }
    if (c == '\n') return i + 1;
    if (hidden) continue;
    if (c == '\t' && tabsResolved && !marked) {
      x += w;
      afterTab = count + 1;
      earlierTab = true;
      rightTab = stopIsRight;
    } else if (blank) {
      x += w;
      afterBlank = (options.DBCSMode & wpdb_NoWordWrapAtSpace) ? 0 : count + 1;
    } else {
      x += std::max(0, w);
    }
  }
  return i;
}

void TLineBreaker::Deal(TParagraph* par, const TOptions& options) {
  New_.clear();
  const int n = static_cast<int>(Text_.size());
  if (n == 0) {
    New_.push_back({0, 0});
    return;
  }
  TLinePlace place{Old_.empty() ? 0 : Old_[0].Y, 0};
  int start = 0;
  std::size_t old = 0;  // the old line `start` stands in
  while (start < n) {
    while (old + 1 < Old_.size() && Old_[old].Start + Old_[old].Length <= start) ++old;
    // Kept breaks: the line ends where that old line ended, the last one's end aside.
    const int keepEnd =
        options.KeepBreaks && old + 1 < Old_.size() ? Old_[old].Start + Old_[old].Length : kUnlimited;
    int end = LineEnd(par, start, New_.empty(), options, keepEnd, place);
    place.Y += place.Height;
    // A double-byte pair stays together: a lead byte at the end goes to the next line with its
    // second byte, or, standing alone at the line's start, takes it along.
    if (end < n && end > start && IsLead(end - 1, options)) {
      if (end - 1 > start)
        --end;
      else
        ++end;
    }
    New_.push_back({start, end - start});
    start = end;
  }
}

TLineBreaker::TOffsets TLineBreaker::RememberPositions(TParagraph* par) const {
  auto offset = [&](const TTextPosition& pos) {
    if (pos.Par != par) return -1;
    int at = 0;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      if (line == pos.Line) return at + std::clamp(pos.Pos, 0, static_cast<int>(line->Length));
      at += line->Length;
    }
    return -1;
  };
  return {offset(Doc_.Cursor), offset(Doc_.SelAnchor), offset(Doc_.SelEnd), offset(Doc_.BodyCursor)};
}

void TLineBreaker::RestorePositions(TParagraph* par, const TOffsets& offsets) {
  // A selection end stays at the end of its line; the cursor moves on to the next line's start.
  auto place = [&](TTextPosition& pos, int offset, bool moveOn) {
    if (offset < 0) return;
    TLine* line = par->FirstLine;
    for (std::size_t k = 0; k < New_.size() && line != nullptr; ++k, line = line->Next) {
      const int end = New_[k].Start + New_[k].Length;
      if (offset > end && line->Next != nullptr) continue;
      int at = std::clamp(offset - New_[k].Start, 0, New_[k].Length);
      if (moveOn && at >= New_[k].Length && line->Next != nullptr) {
        pos = {par, line->Next, 0};
        return;
      }
      pos = {par, line, at};
      return;
    }
  };
  place(Doc_.Cursor, offsets.Cursor, true);
  place(Doc_.SelAnchor, offsets.Anchor, false);
  place(Doc_.SelEnd, offsets.End, false);
  place(Doc_.BodyCursor, offsets.Body, true);
}

void TLineBreaker::Fill(TParagraph* par) {
  // A record whose buffers hold its new piece keeps them; the others get new ones, all had before a
  // record changes, so a failed allocation leaves the paragraph whole.
  std::vector<TBuffers>& buffers = Buffers_;
  buffers.clear();
  buffers.resize(New_.size());
  const TLine* existing = par->FirstLine;
  for (std::size_t k = 0; k < New_.size(); ++k) {
    const int capacity = std::min(New_[k].Length + 4, kMaxLineCapacity);
    if (!KeepsBuffers(existing, capacity)) {
      TBuffers& b = buffers[k];
      b.Text.reset(new (std::nothrow) char[static_cast<std::size_t>(capacity)]);
      if (Rich_) b.Attrs.reset(new (std::nothrow) TAttr[static_cast<std::size_t>(capacity)]);
      if (!b.Text || (Rich_ && !b.Attrs)) throw std::bad_alloc();
      b.Capacity = capacity;
    }
    if (existing != nullptr) existing = existing->Next;
  }
  std::vector<std::size_t> kept;
  if (Doc_.KeepPageStarts)
    for (std::size_t k = 0; k < Old_.size(); ++k)
      if (Old_[k].Flags & lfKeptBreak) kept.push_back(k);
  bool carried = false;
  for (const TOldLine& old : Old_) carried |= (old.Flags & kCarriedOver) != 0;

  const bool noWrap = (par->Flags & parNoWordWrap) != 0;
  TLine* line = par->FirstLine;
  TLine* previous = nullptr;
  for (std::size_t k = 0; k < New_.size(); ++k) {
    if (line == nullptr) {
      line = Doc_.NewLine();
      line->Prev = previous;
      previous->Next = line;
    }
    const TNewLine& piece = New_[k];
    if (TBuffers& b = buffers[k]; b.Text) {
      line->Text = std::move(b.Text);
      line->Attrs = std::move(b.Attrs);
      line->Capacity = static_cast<std::uint16_t>(b.Capacity);
    }
    // Past its characters a line holds zeros and plain attributes, as a new record does.
    char* text = line->Text.get();
    std::memcpy(text, Text_.data() + piece.Start, static_cast<std::size_t>(piece.Length));
    std::fill(text + piece.Length, text + line->Capacity, '\0');
    if (Rich_) {
      TAttr* attrs = line->Attrs.get();
      std::copy_n(Attrs_.data() + piece.Start, piece.Length, attrs);
      std::fill(attrs + piece.Length, attrs + line->Capacity, TAttr{});
      if (noWrap) {
        // Characters that start past the margin of a no-wrap paragraph take no room. The one that
        // reaches across it keeps its width, so breaking the paragraph again measures the same line.
        const int available = Doc_.LineAvailable(par, k == 0);
        int x = 0;
        for (int i = 0; i < piece.Length; ++i) {
          if (x >= available)
            attrs[i].Width = 0;
          else
            x += std::max<int>(0, attrs[i].Width);
        }
      }
    }
    line->Length = static_cast<std::uint16_t>(piece.Length);
    line->Flags =
        static_cast<std::uint8_t>(line->Flags & ~(kFreshLineFlags | lfKeptBreak | lfHoldsObject | lfChanged));
    if (carried) line->Flags |= kCarriedOver;
    if (std::find(kept.begin(), kept.end(), k) != kept.end()) line->Flags |= lfKeptBreak;
    for (int i = 0; Rich_ && i < piece.Length; ++i)
      if ((line->Attrs[i].Style & afsIsObject) && line->Text[i] == kObjectChar) line->Flags |= lfHoldsObject;
    previous = line;
    line = line->Next;
  }
  // Surplus records go through the document, which moves any position it tracks off them.
  while (previous->Next != nullptr) {
    TLine* surplus = previous->Next;
    surplus->Length = 0;
    Doc_.DeleteLine(par, surplus);
  }
}

bool TLineBreaker::KeepsBuffers(const TLine* line, int capacity) const {
  // A buffer far larger than its new piece goes, so a line that shrank gives its room back.
  return line != nullptr && line->Text && (line->Attrs != nullptr) == Rich_ && line->Capacity >= capacity &&
         line->Capacity <= 2 * capacity;
}

int TLineBreaker::Compare(TParagraph* par, bool placed) const {
  int oldTotal = 0;
  for (const TOldLine& old : Old_) oldTotal += old.Height;
  int newTotal = 0;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) newTotal += line->Height;
  const bool sameShape = Old_.size() == New_.size() && oldTotal == newTotal && !Old_.empty() &&
                         Old_[0].Height == par->FirstLine->Height;
  int result = 0;
  std::size_t k = 0;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next, ++k) {
    if (k >= Old_.size()) {
      line->Flags |= lfChanged;
      continue;
    }
    const TOldLine& old = Old_[k];
    if (!placed) {
      // A comparison stands in for the layout while the lines keep their shape: each keeps its place
      // on the pages, and the mark of a line that starts one.
      line->PageNumber = old.Page;
      line->SpaceAbove = old.Above;
      line->SpaceBelow = old.Below;
      line->Flags = static_cast<std::uint8_t>((line->Flags & ~lfPageStart) | (old.Flags & lfPageStart));
    }
    bool same =
        old.Length == line->Length && old.Advance == line->StretchAdvance &&
        std::memcmp(Text_.data() + old.Start, line->Text.get(), static_cast<std::size_t>(old.Length)) == 0;
    if (same && Rich_)
      for (int i = 0; i < old.Length && same; ++i)
        same = OldWidths_[static_cast<std::size_t>(old.Start) + static_cast<std::size_t>(i)] ==
               line->Attrs[i].Width;
    if (old.Height != line->Height) {
      result = std::max(result, 2);
      line->Flags |= lfChanged;
    } else if (!same) {
      result = std::max(result, 1);
      line->Flags |= lfChanged;
    }
  }
  return sameShape ? result : 3;
}

int TLineBreaker::Break(TParagraph* par, bool compare, const TOptions& options) {
  Collect(par);
  Deal(par, options);
  const TOffsets offsets = RememberPositions(par);
  Fill(par);
  RestorePositions(par, offsets);
  int y = Old_.empty() ? 0 : Old_[0].Y;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    Doc_.CalcLineHeight(par, line);
    line->Y = y;
    Doc_.JustifyLine(par, line, Doc_.LineAvailableBeside(par, line));
    y += line->Height;
  }
  par->Flags &= ~parNeedsReformat;
  if (!compare) return 0;
  const bool placed = IsTableCell(par) && Doc_.LayoutChanged(par, par) != 0;
  return Compare(par, placed);
}
