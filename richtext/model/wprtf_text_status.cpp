// Progress gauges, page facts and the attribute queries the tool bar and the editor ask.
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/file_name.h"
#include "base/scoped_value.h"
#include "richtext/model/document_platform.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr int kWholeGauge = 100;

// Status items the document fills; others go to the hook with an empty text.
enum : TWPStatusItemCont {
  siProgress = 0,
  siInsertMode = 5,
  siPage = 8,
  siPageCount = 9,
  siDate = 10,
  siTime = 11,
  siLine = 12,
  siParagraph = 13,
  siFontName = 15,
  siFileName = 20,
  siFolder = 21,
};
constexpr const char* kInsertModeText = "INS";
// Style bits InvalidateSpecialText looks for, by the kind bit of the character presets.
struct TSpecialKind {
  std::uint32_t Kind;
  WrtStyle Style;
};
constexpr TSpecialKind kSpecialKinds[] = {
    {0x80, afsIsInsertpoint}, {0x100, afsAutomatic},  {0x4, afsHyperLink},
    {0x800, afsHidden},       {0x20000, afsIsObject},
};

}  // namespace

std::uint8_t TextColorOf(const TAttr& attr, bool extendedColors) {
  return extendedColors ? attr.Color : static_cast<std::uint8_t>(attr.Color & 0x0F);
}

std::uint8_t BackgroundColorOf(const TAttr& attr, bool extendedColors) {
  return extendedColors ? attr.BGColor : static_cast<std::uint8_t>(attr.Color >> 4);
}

// ---- Status ----

void TWPRTFText::UpdateStatus(TWPStatusItemCont code) {
  if (!OnSetStatusString) return;
  std::string text;
  switch (code) {
    case siProgress:
      // The position shows how far the work got; the step factor would show a constant.
      if (!Gauges_.empty()) text = std::to_string(Gauges_.back().Position) + "%";
      break;
    case siInsertMode:
      if (InsertMode) text = kInsertModeText;
      break;
    case siPage:
      text = std::to_string(CurrentPage);
      break;
    case siPageCount:
      text = std::to_string(PageCount);
      break;
    case siDate:
      text = TDocumentPlatform::Current().ShortDate();
      break;
    case siTime:
      text = TDocumentPlatform::Current().LongTime();
      break;
    case siLine:
      if (Cursor.Line != nullptr) text = std::to_string(Cursor.Line->Number + 1);
      break;
    case siParagraph:
      if (Cursor.Par != nullptr) text = std::to_string(ParagraphNumber(Cursor.Par) + 1);
      break;
    case siFontName:
      text = Header.Font(CurrentAttr.Font < kFontSlots ? CurrentAttr.Font : 0).Name;
      break;
    case siFileName:
      text = FileName;
      break;
    case siFolder:
      text = ExtractFilePath(FileName);
      break;
    default:
      break;
  }
  OnSetStatusString(EditorControl, code, text, std::string());
}

// ---- Gauges ----

bool TWPRTFText::GaugesWanted() const {
  return !GaugesOff && OnSetGaugeValue && EditorControl != nullptr &&
         (EditorControl->ComponentState & csLoading) == 0;
}

void TWPRTFText::ReportGauge(int value) {
  if (GaugesWanted()) OnSetGaugeValue(EditorControl, value);
}

int TWPRTFText::BeginGauge(int count) {
  if (!GaugesWanted()) return 1;
  TGaugeLevel level;
  int start = 0;
  level.End = kWholeGauge;
  if (!Gauges_.empty()) {
    const TGaugeLevel& outer = Gauges_.back();
    start = outer.Position;
    if (outer.Share <= 0)
      level.End = start;
    else if (outer.Share < kWholeGauge)
      level.End = start + outer.Share * (outer.End - start) / kWholeGauge;
    else
      level.End = outer.End;
  }
  level.Position = start;
  level.Count = count;
  if (count > 0) {
    level.StepFactor = static_cast<float>(level.End - start) / static_cast<float>(count);
    // A level without room never reports a step.
    level.MinStep = level.StepFactor > 0
                        ? std::max(1, static_cast<int>(std::lround(std::min(1.0F / level.StepFactor, 1e9F))))
                        : INT_MAX;
  } else {
    level.MinStep = -1;
  }
  Gauges_.push_back(level);
  return level.MinStep;
}

void TWPRTFText::StepGauge(int count) {
  if (Gauges_.empty()) return;
  TGaugeLevel& level = Gauges_.back();
  const long long difference = static_cast<long long>(count) - level.LastCount;
  if (difference < level.MinStep || level.Position >= level.End) return;
  const long long grown = level.Position + std::llround(static_cast<double>(difference) * level.StepFactor);
  const int position = static_cast<int>(std::min<long long>(grown, level.End));
  // The last count moves only with a report, so small steps add up until they are worth one.
  if (position == level.Position) return;
  level.Position = position;
  level.LastCount = count;
  ReportGauge(position);
}

void TWPRTFText::EndGauge() {
  if (Gauges_.empty()) return;
  ReportGauge(Gauges_.back().End);
  Gauges_.pop_back();
  if (Gauges_.empty()) ReportGauge(0);
}

void TWPRTFText::SetGaugeShare(int percent) {
  if (!Gauges_.empty()) Gauges_.back().Share = percent;
}

void TWPRTFText::ClearGauges() {
  Gauges_.clear();
  ReportGauge(0);
}

// ---- Pages ----

int TWPRTFText::CountPages() const {
  if (FirstPar == nullptr || (FirstPar->Next == nullptr && FirstPar->FirstLine->Length == 0)) return 0;
  int pages = 1;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    // A page break before the first paragraph starts no new page.
    const bool breakBefore = par != FirstPar && (par->Flags & parPageBreak) != 0;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      const bool first = line == par->FirstLine;
      if ((line->Flags & lfPageStart) && !(first && par == FirstPar) && !(first && breakBefore)) ++pages;
    }
    if (breakBefore) ++pages;
  }
  return pages;
}

bool TWPRTFText::IsLastPage(int pageIndex) {
  if (!LastPageIndexValid) {
    LastPageIndex = CountPages() - 1;
    LastPageIndexValid = true;
  }
  return pageIndex == LastPageIndex;
}

// ---- Attribute queries ----

bool TWPRTFText::HasUniformAttributes() const {
  const TAttr* first = nullptr;
  for (const TParagraph* par = FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      if (!line->Attrs) continue;
      for (int i = 0; i < line->Length; ++i) {
        const TAttr& attr = line->Attrs[i];
        if (first == nullptr) {
          first = &attr;
          continue;
        }
        if (attr.Style != first->Style || attr.Font != first->Font ||
            TextColorOf(attr, ExtendedColorMode) != TextColorOf(*first, ExtendedColorMode) ||
            (attr.Size != 0 && first->Size != 0 && attr.Size != first->Size) ||
            (ExtendedColorMode && attr.BGColor != first->BGColor))
          return false;
      }
    }
  return true;
}

bool TWPRTFText::InvalidateSpecialText(std::uint32_t kinds) {
  if (PlainText || Busy) return false;
  TScopedValue busy(Busy, true);
  WrtStyle wanted = 0;
  for (const TSpecialKind& kind : kSpecialKinds)
    if (kinds & kind.Kind) wanted |= kind.Style;
  bool marked = false;
  for (TParagraph* par = FirstPar; par != nullptr && wanted != 0; par = par->Next) {
    bool found = false;
    for (const TLine* line = par->FirstLine; line != nullptr && !found; line = line->Next)
      for (int i = 0; line->Attrs && i < line->Length && !found; ++i) {
        const TAttr& attr = line->Attrs[i];
        const WrtStyle hit = attr.Style & wanted;
        found = (hit & ~afsIsObject) != 0 ||
                ((hit & afsIsObject) && (InvalidateObjectId == 0 || InvalidateObjectId == attr.Tag));
      }
    if (found) {
      par->Flags |= parNeedsReformat;
      marked = true;
    }
  }
  return marked;
}

namespace {

void TakeParagraphValues(TSelAttrSummary& summary, const TParagraph& par) {
  summary.FirstIndent = par.FirstIndent;
  summary.LeftIndent = par.LeftIndent;
  summary.RightIndent = par.RightIndent;
  summary.SpaceBefore = par.SpaceBefore;
  summary.SpaceAfter = par.SpaceAfter;
  summary.LineSpacing = par.LineSpacing;
  summary.Align = static_cast<std::uint8_t>(par.Align);
  summary.Shading = par.Shading;
  summary.ShadingColor = par.ShadingColor;
}

void CompareParagraphValues(TSelAttrSummary& summary, const TParagraph& par) {
  summary.FirstIndentDiffers |= summary.FirstIndent != par.FirstIndent;
  summary.LeftIndentDiffers |= summary.LeftIndent != par.LeftIndent;
  summary.RightIndentDiffers |= summary.RightIndent != par.RightIndent;
  summary.SpaceBeforeDiffers |= summary.SpaceBefore != par.SpaceBefore;
  summary.SpaceAfterDiffers |= summary.SpaceAfter != par.SpaceAfter;
  summary.LineSpacingDiffers |= summary.LineSpacing != par.LineSpacing;
  summary.AlignDiffers |= summary.Align != static_cast<std::uint8_t>(par.Align);
  summary.ShadingDiffers |= summary.Shading != par.Shading;
  summary.ShadingColorDiffers |= summary.ShadingColor != par.ShadingColor;
}

void TakeCharacterValues(TSelAttrSummary& summary, const TAttr& attr, bool extended) {
  summary.Font = attr.Font;
  summary.Size = attr.Size;
  summary.Style = static_cast<std::int32_t>(attr.Style);
  summary.TextColor = TextColorOf(attr, extended);
  summary.BackgroundColor = BackgroundColorOf(attr, extended);
}

void CompareCharacter(TSelAttrSummary& summary, const TAttr& attr, bool extended) {
  summary.StylesSet |= static_cast<std::int32_t>(attr.Style);
  summary.StylesAbsent &= ~static_cast<std::int32_t>(attr.Style);
  summary.FontDiffers |= summary.Font != attr.Font;
  summary.StyleDiffers |= summary.Style != static_cast<std::int32_t>(attr.Style);
  summary.SizeDiffers |= summary.Size != attr.Size;
  summary.TextColorDiffers |= summary.TextColor != TextColorOf(attr, extended);
  summary.BackgroundColorDiffers |= summary.BackgroundColor != BackgroundColorOf(attr, extended);
}

}  // namespace

void GetSelectionAttributes(TWPRTFText& doc, TSelAttrSummary& summary, bool fill) {
  TTextPosition start = doc.Cursor;
  TTextPosition end = doc.Cursor;
  if (doc.HasSelection()) {
    start = doc.SelAnchor;
    end = doc.SelEnd;
    if (!doc.PutInOrder(start, end)) return;
  }
  if (start.Par == nullptr || start.Line == nullptr) return;
  const bool extended = doc.ExtendedColorMode;
  if (fill) {
    summary = TSelAttrSummary{};
    summary.StylesAbsent = kSummaryStyleBits;
    if (start.Line->Attrs && start.Pos >= 0 && start.Pos < start.Line->Length) {
      const TAttr& attr = start.Line->Attrs[start.Pos];
      TakeCharacterValues(summary, attr, extended);
      // The typing attribute follows the cursor.
      doc.CurrentAttr.Font = attr.Font;
      doc.CurrentAttr.Size = attr.Size;
      doc.CurrentAttr.Color = attr.Color;
      if (extended) doc.CurrentAttr.BGColor = attr.BGColor;
      doc.CurrentAttr.Style = attr.Style;
    } else {
      TakeCharacterValues(summary, doc.CurrentAttr, extended);
    }
    TakeParagraphValues(summary, *start.Par);
  }
  TParagraph* par = start.Par;
  TLine* line = start.Line;
  int pos = start.Pos;
  while (par != nullptr) {
    if (par == end.Par && line == end.Line && pos >= end.Pos) break;
    if (pos >= line->Length) {
      if (line->Next != nullptr) {
        line = line->Next;
      } else {
        par = par->Next;
        if (par == nullptr) break;
        line = par->FirstLine;
        // A selection that ends at the paragraph's very start holds nothing of it.
        if (par == end.Par && line == end.Line && end.Pos <= 0) break;
        CompareParagraphValues(summary, *par);
      }
      pos = 0;
      continue;
    }
    if (line->Attrs) CompareCharacter(summary, line->Attrs[pos], extended);
    ++pos;
  }
}
