#include <algorithm>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "base/scoped_value.h"
#include "richtext/layout/dbcs.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/mul_div.h"
#include "richtext/model/text_fields.h"

namespace {

// A run ends where a width-relevant part of the attribute changes; colours alone do not.
bool SameRun(const TAttr& a, const TAttr& b) {
  return a.Font == b.Font && a.Size == b.Size && a.Style == b.Style;
}

std::int16_t Cached(int value) {
  return static_cast<std::int16_t>(std::clamp(value, 0, 32767));
}

}  // namespace

// A field's text decides its width unless the application gives one; its text is read in the
// field's own look.
int TWPRTFTextPaint::FieldWidth(TParagraph* par, TWPObjectField& field, const TAttr& attr) {
  field.ParagraphIndex = ParagraphNumber(par);
  TAttr look = attr;
  {
    TScopedValue<bool> preset(FieldText, true);
    SelectAttrFont(&look, par);
  }
  const std::string text = field.GetFieldText(FieldsForLayout_);
  const int own = field.GetDefaultWidthTW();
  return own >= 0 ? TwipsToX(own) : Canvas_->TextWidth(text);
}

// Height and base line are the application's when it gives them (a height without a base line
// stands on its bottom), else the font's.
void TWPRTFTextPaint::MeasureField(TParagraph* par, TWPObjectField& field, TAttr& attr) {
  const TCharWidthTable& font = CurrentFontEntry();
  const int width = FieldWidth(par, field, attr);
  const int ownHeight = field.GetDefaultHeightTW();
  const int ownBase = field.BoundsBase;
  const int height = ownHeight >= 0 ? TwipsToY(ownHeight) : font.Height;
  const int base = ownBase >= 0 ? TwipsToY(ownBase) : ownHeight >= 0 ? height : font.Base;
  attr.Width = Cached(width);
  attr.Height = Cached(height);
  attr.Base = Cached(base);
  par->Flags |= parContainsFields;
}

void TWPRTFTextPaint::MeasureObject(TParagraph* par, TAttr& attr) {
  TTextObj* record = FindObject(attr.Tag);
  if (record == nullptr) {
    attr.Width = 0;
    attr.Height = Cached(CurrentFontEntry().Height);
    attr.Base = Cached(CurrentFontEntry().Base);
    return;
  }
  record->Layer = LayerMarker != kBodyLayer ? LayerMarker : ShownLayer();
  record->InTextMark = true;
  if (auto* field = dynamic_cast<TWPObjectField*>(record->Object)) {
    MeasureField(par, *field, attr);
    return;
  }
  // The attribute's cached size is 16 bits: an object larger than that is clamped, not wrapped.
  const int width = std::clamp(TwipsToX(record->WidthTW), 0, 32767);
  const int height = std::clamp(TwipsToY(record->HeightTW), 0, 32767);
  record->DevWidth = width;
  record->DevHeight = height;
  attr.Width = Cached(width);
  attr.Height = Cached(height);
  attr.Base = Cached(height);
}

bool TWPRTFTextPaint::LeadsPair(const TAttr& attr, char c, int systemPage) const {
  const int charset = Header.Font(attr.Font).Charset;
  if ((DBCSMode & wpdb_OnlyNotANSIChar) && charset == kAnsiCharset) return false;
  // A font of an East Asian character set holds its text in that set's page, whatever the
  // system's page is; any other font's text is in the system's page.
  const int fontPage = DoubleByteCodePageOfCharset(charset);
  return IsLeadByte(static_cast<unsigned char>(c), fontPage != 0 ? fontPage : systemPage);
}

void TWPRTFTextPaint::MarkDoubleBytes(TLine* line, int from, int to, int systemPage) {
  for (int i = from; i < to; ++i) {
    TAttr& a = line->Attrs[i];
    if (i > from && (line->Attrs[i - 1].Style & afsDBCSOne)) {
      a.Style |= afsDBCSTwo;
      continue;
    }
    if (i + 1 >= to || !LeadsPair(a, line->Text[i], systemPage)) continue;
    a.Style |= afsDBCSOne;
    int width = 0;
    if ((DBCSMode & wpdb_CalcCharWidth) && MeasurePair(a, std::string_view(line->Text.get() + i, 2), width)) {
      a.Width = Cached(width - 1);
      line->Attrs[i + 1].Width = 1;
    }
  }
}

void TWPRTFTextPaint::MarkDoubleBytesAgain(TParagraph* par, int systemPage) {
  // A first byte that ends a line record pairs with the byte that opens the next one: the line
  // breaker joins the records, and a deletion or a join can leave them so.
  bool carried = false;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (!line->Attrs || line->Length == 0) {
      carried = false;
      continue;
    }
    for (int k = 0; k < line->Length; ++k) line->Attrs[k].Style &= ~(afsDBCSOne | afsDBCSTwo);
    const int from = carried ? 1 : 0;
    if (carried) line->Attrs[0].Style |= afsDBCSTwo;
    MarkDoubleBytes(line, from, line->Length, systemPage);
    const int last = line->Length - 1;
    TAttr& end = line->Attrs[last];
    const TLine* next = line->Next;
    carried = last >= from && !(end.Style & (afsDBCSOne | afsDBCSTwo)) && next != nullptr && next->Attrs &&
              next->Length > 0 && LeadsPair(end, line->Text[last], systemPage);
    if (carried) end.Style |= afsDBCSOne;
  }
}

void TWPRTFTextPaint::MeasureLine(TParagraph* par, TLine* line, bool uniform, const TAttr& uniformAttr,
                                  int systemPage) {
  line->Height = 0;
  line->Base = 0;
  if (!line->Attrs) return;
  for (int k = 0; k < line->Length; ++k) line->Attrs[k].Style &= ~(afsDBCSOne | afsDBCSTwo);
  int i = 0;
  while (i < line->Length) {
    TAttr& first = line->Attrs[i];
    int end = i + 1;
    if (uniform) {
      const TAttr keep = first;
      first = uniformAttr;
      first.Tag = keep.Tag;
      end = line->Length;
    } else {
      while (end < line->Length && SameRun(line->Attrs[end], first)) ++end;
    }
    TAttr font = first;
    if (font.Size == 0) font.Size = kDefaultFontSize;
    SelectFont(font);
    const TCharWidthTable& entry = CurrentFontEntry();
    for (int k = i; k < end; ++k) {
      TAttr& a = line->Attrs[k];
      if (uniform && k > i) {
        const std::uint16_t tag = a.Tag;
        a = first;
        a.Tag = tag;
      }
      if (a.Size == 0) a.Size = kDefaultFontSize;
      const unsigned char c = static_cast<unsigned char>(line->Text[k]);
      if (a.Style & HiddenMask_) {
        a.Width = a.Height = a.Base = 0;
      } else if ((a.Style & afsIsObject) && c == static_cast<unsigned char>(kObjectChar)) {
        MeasureObject(par, a);
      } else {
        a.Width = Cached(std::max(1, entry.Widths[c]));
        a.Height = Cached(std::max<int>(1, entry.Height));
        a.Base = Cached(std::max<int>(1, entry.Base));
      }
    }
    MeasureShapedRun(par, line, i, end);
    i = end;
  }
  if (DBCSMode & wpdb_Enabled) MarkDoubleBytes(line, 0, line->Length, systemPage);
  CalcLineHeight(par, line);
}

int TWPRTFTextPaint::MeasureParagraph(TParagraph* par) {
  if (Measuring_ || Loading || NoCanvas()) return 0;
  if (par == nullptr) {
    SelectFont(CurrentAttr);
    return 0;
  }
  if (par->Flags & parHidden) return 0;
  TScopedValue<bool> guard(Measuring_, true);
  par->Flags &= ~parContainsFields;
  const bool uniform = (par->Flags & parNoCharAttrChange) != 0;
  TAttr uniformAttr = par->FirstLine != nullptr && par->FirstLine->Attrs && par->FirstLine->Length > 0
                          ? par->FirstLine->Attrs[0]
                          : par->EndAttr;
  const int systemPage = SystemPairPage();
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next)
    MeasureLine(par, line, uniform, uniformAttr, systemPage);
  par->Flags |= parNeedsReformat;
  TParagraph* next = par->Next;
  if (next != nullptr && next->FirstLine != nullptr && next->FirstLine->Next == nullptr &&
      next->FirstLine->Length == 0) {
    for (TLine* line = next->FirstLine; line != nullptr; line = line->Next)
      MeasureLine(next, line, false, TAttr{}, systemPage);
    next->Flags |= parNeedsReformat;
    return kMeasuredFollowing;
  }
  return 0;
}

void TWPRTFTextPaint::MeasureParagraphsFrom(TParagraph* first) {
  for (TParagraph* par = first; par != nullptr; par = par->Next) MeasureParagraph(par);
}

void TWPRTFTextPaint::MeasureFields(TParagraph* par, TLine* line) {
  if (par == nullptr || !(par->Flags & parContainsFields) || NoCanvas()) return;
  for (TLine* l = line != nullptr ? line : par->FirstLine; l != nullptr;
       l = line != nullptr ? nullptr : l->Next) {
    if (!l->Attrs) continue;
    for (int i = 0; i < l->Length; ++i) {
      TAttr& a = l->Attrs[i];
      if (a.Width == 0 || !(a.Style & afsIsObject) || l->Text[i] != kObjectChar) continue;
      TTextObj* record = FindObject(a.Tag);
      auto* field = record != nullptr ? dynamic_cast<TWPObjectField*>(record->Object) : nullptr;
      if (field != nullptr) a.Width = Cached(FieldWidth(par, *field, a));
    }
  }
  ComputeLineSpacing(par);
  par->Flags |= parContainsFields;
}
