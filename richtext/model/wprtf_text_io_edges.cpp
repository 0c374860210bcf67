#include <algorithm>
#include <climits>
#include <optional>

#include "richtext/model/mul_div.h"
#include "richtext/model/par_object_table.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// Without margins the text has no right edge; half the range keeps sums of edges from overflowing.
constexpr int kUnlimitedRight = INT_MAX / 4;
constexpr int kNarrowLineWidth = 16;
constexpr int kCellShares = 255;
// Offsets beyond the widest page are damaged values; they are cut to it before conversion.
constexpr std::int32_t kLargestTableOffset = 31680;

}  // namespace

int TWPRTFTextIo::TextWidth() const {
  if (BoxTextWidth_ > 0) return BoxTextWidth_;
  if (WrapRight_ > 0 && !(PaintMode & kPaintPrinting)) return std::max(1, WrapRight_ - WrapLeft_);
  return Header.DevTextWidth;
}

int TWPRTFTextIo::PageShiftX() const {
  if (BoxTextWidth_ > 0 || WrapRight_ <= 0 || (PaintMode & kPaintPrinting)) return 0;
  return WrapLeft_ - Header.DevLeftMargin;
}

void TWPRTFTextIo::GetTableSpan(TParagraph* cell, int& left, int& width) const {
  const int text = TextWidth();
  left = 0;
  width = text;
  const std::optional<TTableDef> def = FindTableDef(*this, GetTableObject(cell)->TableKey);
  if (!def) return;
  // The offsets come from files and callers: the table starts inside the text and keeps some width.
  // A negative remainder lets it reach past the right margin, as far as another text width.
  left = std::clamp(TwipsToX(std::clamp(def->Left, 0, kLargestTableOffset)), 0, text - 1);
  const std::int64_t right = TwipsToX(std::clamp(def->Right, -kLargestTableOffset, kLargestTableOffset));
  width = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{text} - left - right, 1, 2 * std::int64_t{text} - left));
}

int TWPRTFTextIo::GetTextLeft(TParagraph* par, bool ignoreBorder) {
  if (PaintMode & kPaintNoMargins) return 0;
  int left = Header.DevLeftMargin + PageShiftX();
  if (par != nullptr && (par->Flags & parInTable)) {
    const TParObjectTable* cell = GetTableObject(par);
    int tableLeft = 0, tableWidth = 0;
    GetTableSpan(par, tableLeft, tableWidth);
    left += tableLeft + WPMulDiv(cell->CellLeft, tableWidth, kCellShares);
    if (!ignoreBorder) left += TwipsToX(kTableCellMargin);
  }
  if (par != nullptr && !ignoreBorder && !IgnoreBorders && (par->Border.Flag & kBorderSet))
    left += BorderWidth(par, bsLeft);
  return left;
}

int TWPRTFTextIo::GetTextRight(TParagraph* par, bool ignoreBorder) {
  if (PaintMode & kPaintNoMargins) return kUnlimitedRight;
  const int textLeft = Header.DevLeftMargin + PageShiftX();
  int right = textLeft + TextWidth();
  if (par != nullptr && (par->Flags & parInTable)) {
    const TParObjectTable* cell = GetTableObject(par);
    int tableLeft = 0, tableWidth = 0;
    GetTableSpan(par, tableLeft, tableWidth);
    right = textLeft + tableLeft + WPMulDiv(cell->CellLeft + cell->Width, tableWidth, kCellShares);
    if (!ignoreBorder) right -= TwipsToX(kTableCellMargin);
  }
  if (par != nullptr && !ignoreBorder && !IgnoreBorders && (par->Border.Flag & kBorderSet))
    right -= BorderWidth(par, bsRight);
  return right;
}

int TWPRTFTextIo::GetIndentLeft(const TParagraph* par, const TLine* line) const {
  return IndentLeft(par, par != nullptr && (line == nullptr || line == par->FirstLine));
}

int TWPRTFTextIo::IndentLeft(const TParagraph* par, bool firstLine) const {
  if (par == nullptr || (PaintMode & kPaintNoMargins)) return 0;
  return TwipsToX(par->LeftIndent + (firstLine ? par->FirstIndent : 0));
}

int TWPRTFTextIo::GetIndentRight(const TParagraph* par) const {
  if (par == nullptr || (PaintMode & kPaintNoMargins)) return 0;
  return TwipsToX(par->RightIndent);
}

void TWPRTFTextIo::GetCellRange(TParagraph* par, int& left, int& width) {
  left = Header.DevLeftMargin + PageShiftX();
  width = TextWidth();
  if (par == nullptr || !(par->Flags & parInTable)) return;
  const TParObjectTable* cell = GetTableObject(par);
  int tableLeft = 0, tableWidth = 0;
  GetTableSpan(par, tableLeft, tableWidth);
  left += tableLeft + WPMulDiv(cell->CellLeft, tableWidth, kCellShares);
  width = WPMulDiv(cell->Width, tableWidth, kCellShares);
}

int TWPRTFTextIo::GetNumberingWidth(TParagraph* /*par*/, TLine* /*line*/) {
  return 0;
}

int TWPRTFTextIo::ParagraphTop(int number) {
  const TParagraph* par = ParagraphByIndex(number);
  return par != nullptr && par->FirstLine != nullptr ? par->FirstLine->Y : 0;
}

int TWPRTFTextIo::LineLeft(TParagraph* par, bool firstLine) {
  return GetTextLeft(par, false) + IndentLeft(par, firstLine) +
         (firstLine && par != nullptr ? GetNumberingWidth(par, par->FirstLine) : 0);
}

int TWPRTFTextIo::BorderSpacing(const TParagraph* par, TBorderSide side) const {
  if (par == nullptr || IgnoreBorders || !(par->Border.Flag & kBorderSet) || (par->Flags & parInTable))
    return 0;
  return TwipsToX(BorderSideSpace(par->Border, side));
}

int TWPRTFTextIo::LineAvailable(TParagraph* par, bool firstLine) {
  const std::int64_t right = static_cast<std::int64_t>(GetTextRight(par, false)) - GetIndentRight(par);
  std::int64_t width = right - LineLeft(par, firstLine) - BorderSpacing(par, bsLeft) -
                       std::int64_t{BorderSpacing(par, bsRight)};
  if (width < 1) width = kNarrowLineWidth;
  return static_cast<int>(std::clamp<std::int64_t>(width, 1, kUnlimitedRight));
}
