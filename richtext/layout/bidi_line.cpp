#include "richtext/layout/bidi_line.h"

#include <algorithm>

#include "base/code_page.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/text_header.h"
#include "richtext/model/text_obj.h"

namespace {

constexpr int kHebrewPage = 1255;
constexpr int kArabicPage = 1256;

bool In(char16_t u, char16_t low, char16_t high) {
  return u >= low && u <= high;
}

bool IsCombiningMark(char16_t u) {
  return In(u, 0x0300, 0x036F) || In(u, 0x0591, 0x05BD) || u == 0x05BF || In(u, 0x05C1, 0x05C2) ||
         In(u, 0x05C4, 0x05C5) || u == 0x05C7 || In(u, 0x0610, 0x061A) || In(u, 0x064B, 0x065F) ||
         u == 0x0670 || In(u, 0x06D6, 0x06DC) || In(u, 0x06DF, 0x06E4) || In(u, 0x06E7, 0x06E8) ||
         In(u, 0x06EA, 0x06ED);
}

bool IsSign(char16_t u) {
  return (u < 0x80 && !In(u, '0', '9') && !In(u, 'A', 'Z') && !In(u, 'a', 'z')) ||
         (In(u, 0xA1, 0xBF) && u != 0xAA && u != 0xB5 && u != 0xBA) || u == 0xD7 || u == 0xF7 ||
         In(u, 0x2010, 0x205E) || In(u, 0x2100, 0x2BFF) || In(u, 0xFE50, 0xFE6F) || u == 0xFFFD;
}

const TCodePage* PageOfFont(const TTextHeader& header, const TLine& line, int i) {
  if (!line.Attrs) return &ActiveCodePage();
  return TCodePage::Find(CodePageOfCharset(header.Font(line.Attrs[i].Font).Charset));
}

TBidiClass ClassAt(const TTextHeader& header, const TLine& line, int i) {
  const char c = line.Text[i];
  if (line.Attrs && (line.Attrs[i].Style & afsIsObject) && c == kObjectChar) return TBidiClass::Neutral;
  if (const char16_t own = OwnNoBreakCharacter(c); own != 0) return BidiClassOf(own);
  if (static_cast<unsigned char>(c) < 0x80) return BidiClassOf(static_cast<char16_t>(c));
  // The pages of two-byte scripts hold no right-to-left text.
  const TCodePage* page = PageOfFont(header, line, i);
  return page != nullptr ? BidiClassOf(page->ToUnicode(c)) : TBidiClass::Left;
}

bool IsStrongRight(TBidiClass c) {
  return c == TBidiClass::Right || c == TBidiClass::ArabicLetter;
}

bool IsNeutral(TBidiClass c) {
  return c == TBidiClass::Blank || c == TBidiClass::Tab || c == TBidiClass::LineEnd ||
         c == TBidiClass::Neutral;
}

// The direction a neutral beside this class takes from it: digits count as right-to-left.
bool ReadsRightToLeft(TBidiClass c) {
  return c == TBidiClass::Right || c == TBidiClass::Number || c == TBidiClass::ArabicNumber;
}

}  // namespace

TBidiClass BidiClassOf(char16_t u) {
  if (u == '\t' || u == 0x0B || u == 0x1F) return TBidiClass::Tab;
  if (u == '\n' || u == '\r' || In(u, 0x1C, 0x1E) || u == 0x85 || u == 0x2029) return TBidiClass::LineEnd;
  if (u == ' ' || u == 0x0C || In(u, 0x2000, 0x200A) || u == 0x2028) return TBidiClass::Blank;
  if (In(u, '0', '9') || u == 0xB2 || u == 0xB3 || u == 0xB9 || In(u, 0x06F0, 0x06F9))
    return TBidiClass::Number;
  if (u == '+' || u == '-' || u == 0x2212) return TBidiClass::NumberSign;
  if (u == '#' || u == '$' || u == '%' || In(u, 0xA2, 0xA5) || u == 0xB0 || u == 0xB1 ||
      In(u, 0x20A0, 0x20CF) || In(u, 0x2030, 0x2034) || u == 0x066A)
    return TBidiClass::NumberAffix;
  if (u == ',' || u == '.' || u == '/' || u == ':' || u == 0xA0 || u == 0x060C) return TBidiClass::NumberJoin;
  if (In(u, 0x0660, 0x0669) || u == 0x066B || u == 0x066C || In(u, 0x0600, 0x0605))
    return TBidiClass::ArabicNumber;
  if (IsCombiningMark(u)) return TBidiClass::Mark;
  if (u == 0x200F || In(u, 0x0590, 0x05FF) || In(u, 0x07C0, 0x085F) || In(u, 0xFB1D, 0xFB4F))
    return TBidiClass::Right;
  if (In(u, 0x0600, 0x07BF) || In(u, 0xFB50, 0xFDFF) || In(u, 0xFE70, 0xFEFE))
    return TBidiClass::ArabicLetter;
  if (u == 0x200E) return TBidiClass::Left;
  if (u < 0x20 || IsSign(u)) return TBidiClass::Neutral;
  return TBidiClass::Left;
}

bool TBidiLine::HoldsRightToLeft(const TTextHeader& header, const TLine& line) {
  if (!line.Attrs) return false;
  for (int i = 0; i < line.Length; ++i) {
    const char c = line.Text[i];
    if (static_cast<unsigned char>(c) < 0x80) continue;
    const int page = CodePageOfCharset(header.Font(line.Attrs[i].Font).Charset);
    if ((page == kHebrewPage || page == kArabicPage) && IsStrongRight(ClassAt(header, line, i))) return true;
  }
  return false;
}

bool TBidiLine::Place(const TTextHeader& header, const TLine& line, std::span<const int> advances, int x) {
  if (!HoldsRightToLeft(header, line)) return false;
  const auto count = static_cast<std::size_t>(line.Length);
  Widths_.assign(count, 0);
  std::copy_n(advances.begin(), std::min(count, advances.size()), Widths_.begin());
  Start_ = x;
  Resolve(header, line);
  Reorder();
  Lefts_.assign(count, 0);
  for (const int i : Visual_) {
    Lefts_[static_cast<std::size_t>(i)] = x;
    x += Widths_[static_cast<std::size_t>(i)];
  }
  return true;
}

// The weak and neutral rules of the platform's bidirectional layout, for a paragraph that reads from
// the left, on one line.
void TBidiLine::Resolve(const TTextHeader& header, const TLine& line) {
  using C = TBidiClass;
  const int n = line.Length;
  Classes_.resize(static_cast<std::size_t>(n));
  auto at = [this](int i) -> C& { return Classes_[static_cast<std::size_t>(i)]; };
  C before = C::Left;
  C strong = C::Left;
  for (int i = 0; i < n; ++i) {
    C c = ClassAt(header, line, i);
    if (c == C::Mark) c = before;
    before = c;
    if (c == C::Left || IsStrongRight(c)) strong = c;
    if (c == C::Number && strong == C::ArabicLetter) c = C::ArabicNumber;
    at(i) = c;
  }
  for (int i = 0; i < n; ++i)
    if (at(i) == C::ArabicLetter) at(i) = C::Right;
  // A single sign or separator between two numbers of one kind joins them.
  for (int i = 1; i + 1 < n; ++i) {
    const C left = at(i - 1);
    if (left != at(i + 1)) continue;
    if ((at(i) == C::NumberSign && left == C::Number) ||
        (at(i) == C::NumberJoin && (left == C::Number || left == C::ArabicNumber)))
      at(i) = left;
  }
  // Percent and currency signs beside European digits read with them.
  for (int i = 0; i < n; ++i) {
    if (at(i) != C::NumberAffix) continue;
    int end = i;
    while (end < n && at(end) == C::NumberAffix) ++end;
    if ((i > 0 && at(i - 1) == C::Number) || (end < n && at(end) == C::Number))
      std::fill(Classes_.begin() + i, Classes_.begin() + end, C::Number);
    i = end - 1;
  }
  strong = C::Left;
  for (int i = 0; i < n; ++i) {
    C& c = at(i);
    if (c == C::NumberSign || c == C::NumberAffix || c == C::NumberJoin) c = C::Neutral;
    if (c == C::Left || c == C::Right) strong = c;
    if (c == C::Number && strong == C::Left) c = C::Left;
  }
  Levels_.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n;) {
    if (!IsNeutral(at(i))) {
      Levels_[static_cast<std::size_t>(i)] = at(i) == C::Right ? 1 : at(i) == C::Left ? 0 : 2;
      ++i;
      continue;
    }
    int end = i;
    while (end < n && IsNeutral(at(end))) ++end;
    // Neutrals between two right-to-left sides read with them; any other stand in the paragraph's
    // direction.
    const bool right = i > 0 && end < n && ReadsRightToLeft(at(i - 1)) && ReadsRightToLeft(at(end));
    std::fill(Levels_.begin() + i, Levels_.begin() + end, right ? 1 : 0);
    i = end;
  }
  // Tabs, line ends and the blanks before them and at the line's end stand in the paragraph's
  // direction.
  bool trailing = true;
  for (int i = n - 1; i >= 0; --i) {
    const C c = at(i);
    if (c == C::Tab || c == C::LineEnd) {
      trailing = true;
      Levels_[static_cast<std::size_t>(i)] = 0;
    } else if (trailing && c == C::Blank) {
      Levels_[static_cast<std::size_t>(i)] = 0;
    } else {
      trailing = false;
    }
  }
}

void TBidiLine::Reorder() {
  const int n = static_cast<int>(Levels_.size());
  Visual_.resize(Levels_.size());
  for (int i = 0; i < n; ++i) Visual_[static_cast<std::size_t>(i)] = i;
  const int highest = n > 0 ? *std::max_element(Levels_.begin(), Levels_.end()) : 0;
  for (int level = highest; level >= 1; --level) {
    for (int i = 0; i < n;) {
      if (Levels_[static_cast<std::size_t>(Visual_[static_cast<std::size_t>(i)])] < level) {
        ++i;
        continue;
      }
      int end = i;
      while (end < n && Levels_[static_cast<std::size_t>(Visual_[static_cast<std::size_t>(end)])] >= level)
        ++end;
      std::reverse(Visual_.begin() + i, Visual_.begin() + end);
      i = end;
    }
  }
}

int TBidiLine::CaretX(int n) const {
  const int count = static_cast<int>(Levels_.size());
  if (count == 0) return Start_;
  if (n < count) return RightToLeft(n) ? Left(n) + Widths_[static_cast<std::size_t>(n)] : Left(n);
  const int last = count - 1;
  return RightToLeft(last) ? Left(last) : Left(last) + Widths_[static_cast<std::size_t>(last)];
}

int TBidiLine::PositionAt(int x) const {
  if (Visual_.empty()) return 0;
  const int leftmost = Visual_.front();
  if (x < Start_) return RightToLeft(leftmost) ? leftmost + 1 : leftmost;
  for (const int i : Visual_)
    if (x < Left(i) + Widths_[static_cast<std::size_t>(i)]) return i;
  const int rightmost = Visual_.back();
  return RightToLeft(rightmost) ? rightmost : static_cast<int>(Visual_.size());
}
