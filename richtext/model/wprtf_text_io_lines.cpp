#include <algorithm>
#include <cstdint>

#include "richtext/model/mul_div.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kProportionalSingle = 240;  // line spacing of one line in the proportional mode
constexpr int kEmptyTableLineFallback = 16;

int CharWidth(TWPRTFText& doc, const TLine* line, int i) {
  if (line->Attrs) return line->Attrs[i].Width;
  return doc.CurrentFontEntry().Widths[static_cast<unsigned char>(line->Text[i])];
}

// Two paragraphs belong to one bordered group when the earlier one does not close it and both
// carry the same border sides.
bool SameBorderGroup(const TParagraph* earlier, const TParagraph* later) {
  if (earlier == nullptr || later == nullptr) return false;
  if ((earlier->Flags & parInTable) || (later->Flags & parInTable)) return false;
  if (earlier->Border.Flag & kBorderClose) return false;
  return (earlier->Border.Flag & ~kBorderClose) == (later->Border.Flag & ~kBorderClose);
}

// Largest height and base of a line's visible characters.
void CharacterMetrics(const TLine* line, int& height, int& base) {
  int descent = 0;
  height = 0;
  for (int i = 0; i < line->Length; ++i) {
    const TAttr& a = line->Attrs[i];
    if (line->Text[i] == ' ' || (a.Style & afsHidden)) continue;
    height = std::max<int>(height, a.Height);
    descent = std::max(descent, a.Height - a.Base);
  }
  base = height - descent;
}

}  // namespace

bool TWPRTFTextIo::EndAttrMetrics(const TParagraph* /*par*/, int& height, int& base) {
  height = CurrentFontEntry().Height;
  base = CurrentFontEntry().Base;
  return true;
}

int TWPRTFTextIo::BorderWidth(const TParagraph* par, TBorderSide side) const {
  // Measured across the page for every side, as the room above and below the text always was.
  return TwipsToX(BorderSideWidth(par->Border, side));
}

int TWPRTFTextIo::ApplyLineSpacing(const TParagraph* par, int& height, int& extra, int& base) const {
  int s = par->LineSpacing;
  if (s == 0) return 0;
  int wanted = height;
  if (par->Flags & parSpacingMultiple) {
    s = std::max(s, kProportionalSingle);
    wanted = WPMulDiv(s, height, kProportionalSingle);
    if (wanted <= height) return 0;
  } else if (s > 0) {
    wanted = TwipsToY(s);
    if (wanted <= height) return 0;
  } else {
    wanted = TwipsToY(-s);
  }
  const int diff = wanted - height;
  if (ViewOptions & wpCenterLinesVertically) base += diff / 2;
  height = std::max(0, wanted);
  base = std::clamp(base, 0, std::max(height, 0));
  extra += diff;
  return diff;
}

int TWPRTFTextIo::LineSpacingExtra(const TParagraph* par, const TLine* line) const {
  if (par->LineSpacing == 0 || line->Attrs == nullptr) return 0;
  int height = 0, base = 0, extra = 0;
  CharacterMetrics(line, height, base);
  return std::max(0, ApplyLineSpacing(par, height, extra, base));
}

bool TWPRTFTextIo::CalcLineHeight(TParagraph* par, TLine* line) {
  if (par == nullptr || line == nullptr) return false;
  const int before = line->Height;
  int height = 0, base = 0;
  bool selected = false;
  if (par->Flags & parHidden) {
    line->Height = line->Base = 0;
    return before != 0;
  }
  if (par->Flags & (parMergeStart | parMergeEnd)) {
    height = base = TwipsToY(BandLineHeight);
  } else {
    if (KeepAttributes && line->Attrs && line->Length > 0) CharacterMetrics(line, height, base);
    if (line->Length == 0 && line->Prev == nullptr && line->Next == nullptr) {
      const TAttr& end = par->EndAttr;
      if (end.Size == 0 || end.Font >= kUsableFontSlots) {
        if (par->Flags & parInTable) {
          height = EmptyTableLineHeight < 0 ? kEmptyTableLineFallback : EmptyTableLineHeight;
          base = height;
        }
      } else {
        selected = EndAttrMetrics(par, height, base);
      }
    }
    if (height < 1) {
      height = CurrentFontEntry().Height;
      base = CurrentFontEntry().Base;
    }
    int extra = 0;
    ApplyLineSpacing(par, height, extra, base);
    if (line->Prev == nullptr && par->SpaceBefore > 0) {
      const int space = std::max(0, TwipsToY(par->SpaceBefore));
      height += space;
      base += space;
    }
    if (line->Next == nullptr && par->SpaceAfter > 0) height += std::max(0, TwipsToY(par->SpaceAfter));
    const bool emptyContinuation = line->Length == 0 && line->Prev != nullptr;
    if ((par->Border.Flag & kBorderSet) && !IgnoreBorders && !emptyContinuation) {
      const int top = BorderWidth(par, bsTop);
      const int bottom = BorderWidth(par, bsBottom);
      if (top != 0 && line->Prev == nullptr && (par->Border.Flag & (kBorderTop | kBorderAllSides)) &&
          !SameBorderGroup(par->Prev, par)) {
        height += top;
        base += top;
      }
      if (bottom != 0 && line->Next == nullptr && (par->Border.Flag & (kBorderBottom | kBorderAllSides)) &&
          !SameBorderGroup(par, par->Next)) {
        height += bottom;
      }
    }
    if (FractionalSpacing && par->LineSpacing < 0 && !(par->Flags & parSpacingMultiple)) {
      const TLine* prev = line->Prev ? line->Prev : (par->Prev ? LastLine(par->Prev) : nullptr);
      const std::int64_t carry = prev ? prev->FractionCarry : 0;
      const std::int64_t thousandths =
          carry + static_cast<std::int64_t>(-par->LineSpacing) * YResolution() * 1000 / kTwipsPerInch;
      height = static_cast<int>(thousandths / 1000);
      line->FractionCarry = static_cast<std::uint16_t>(thousandths % 1000);
    }
  }
  line->Height = static_cast<std::int16_t>(std::clamp(height, 0, 32767));
  line->Base = static_cast<std::int16_t>(std::clamp(base, 0, 32767));
  return line->Height != before || selected;
}

void TWPRTFTextIo::JustifyLine(const TParagraph* par, TLine* line, int available) {
  line->StretchStart = 0;
  line->StretchAdvance = 0;
  line->StretchRemainder = 0;
  if (par->Align != paralBlock || line->Attrs == nullptr) return;
  if (line->Next == nullptr && !(par->Flags & kParJustifyLastLine)) return;
  int start = 0;
  for (int i = 0; i < line->Length; ++i)
    if (line->Text[i] == '\t' || line->Text[i] == '\n') start = i + 1;
  int end = line->Length;
  while (end > start && line->Text[end - 1] == ' ') --end;
  int blanks = 0, blankWidth = 0, used = 0;
  for (int i = 0; i < end; ++i) {
    const int w = line->Attrs[i].Width;
    used += std::max(0, w);
    if (i >= start && line->Text[i] == ' ') {
      ++blanks;
      blankWidth += w;
    }
  }
  if (blanks == 0) return;
  const int spread = std::max(0, blankWidth + available - used);
  line->StretchStart = static_cast<std::uint16_t>(start);
  line->StretchAdvance = spread / blanks;
  line->StretchRemainder = static_cast<std::uint16_t>(spread % blanks);
}

void TWPRTFTextIo::ComputeLineSpacing(TParagraph* par) {
  if (par == nullptr) return;
  const bool tabsResolved = par->Align == paralLeft || par->Align == paralBlock;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (line->Attrs == nullptr) continue;
    const bool first = line == par->FirstLine;
    const int lineOffset = LineLeft(par, first) - GetTextLeft(par, false) + GetObjectIntrusion(par, line);
    int x = 0;
    for (int i = 0; i < line->Length; ++i) {
      const char c = line->Text[i];
      if (c == '\t' && tabsResolved) {
        const int stop = TabStop(par, line, lineOffset + x, i) - lineOffset;
        line->Attrs[i].Width = static_cast<std::int16_t>(std::clamp(stop - x, 0, 32767));
      } else if (c == '\n') {
        x = 0;
        continue;
      }
      x += std::max(0, CharWidth(*this, line, i));
    }
    JustifyLine(par, line, LineAvailableBeside(par, line));
  }
}
