#include "richtext/editor/page_dialog_ctrl.h"

#include <algorithm>
#include <cmath>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/editor/sane_page.h"
#include "richtext/model/page_def.h"
#include "richtext/model/text_header.h"
#include "richtext/model/twips.h"

namespace {

int Changed(int value, int documents) {
  return value == documents ? kKeepValue : value;
}

int DeviceToTwips(int device, int pixelsPerInch) {
  return std::max(0,
                  static_cast<int>(std::lround(static_cast<double>(device) * kTwipsPerInch / pixelsPerInch)));
}

}  // namespace

TPageMargins PrinterMinimumMargins(const TPrintableArea& area) {
  if (area.PixelsX <= 0 || area.PixelsY <= 0) return {};
  return {DeviceToTwips(area.OffsetX, area.PixelsX), DeviceToTwips(area.OffsetY, area.PixelsY),
          DeviceToTwips(area.PhysicalWidth - area.OffsetX - area.HorzRes, area.PixelsX),
          DeviceToTwips(area.PhysicalHeight - area.OffsetY - area.VertRes, area.PixelsY)};
}

void TPageDialogCtrl::Load(const TTextHeader& header, const TPageMargins& minimum) {
  Minimum_ = minimum;
  const TSanePage page = SanePage(header);
  Document_.Width = page.Width;
  Document_.Height = page.Height;
  Document_.Landscape = page.Landscape;
  Document_.Margins = page.Margins;
  Shown_ = Document_;
  Shown_.Margins.Left = std::max(Shown_.Margins.Left, minimum.Left);
  Shown_.Margins.Top = std::max(Shown_.Margins.Top, minimum.Top);
  Shown_.Margins.Right = std::max(Shown_.Margins.Right, minimum.Right);
  Shown_.Margins.Bottom = std::max(Shown_.Margins.Bottom, minimum.Bottom);
}

TPageFields TPageDialogCtrl::WithPaper(TPageFields fields, int index) {
  if (index <= 0 || index >= kPageDefCount) return fields;
  const TWPPageDef& paper = WPPageDefs[static_cast<std::size_t>(index)];
  fields.Width = PageDefWidthTwips(paper);
  fields.Height = PageDefHeightTwips(paper);
  return fields;
}

TPageFields TPageDialogCtrl::Checked(TPageFields fields) const {
  fields.Margins = CheckMargins(fields.Margins, Minimum_, fields.Width, fields.Height, fields.Landscape);
  return fields;
}

std::optional<TPageField> TPageDialogCtrl::Apply(TPageTarget& target, const TPageFields& fields) {
  if (!kPaperRange.Holds(fields.Width)) return pgWidth;
  if (!kPaperRange.Holds(fields.Height)) return pgHeight;
  const TPageFields checked = Checked(fields);
  Shown_ = checked;
  if (checked == Document_) return std::nullopt;
  const TPageMargins& margins = checked.Margins;
  const TPageMargins& was = Document_.Margins;
  const int landscape = checked.Landscape == Document_.Landscape ? -1 : int{checked.Landscape};
  if (target.SetPage(landscape, Changed(checked.Width, Document_.Width),
                     Changed(checked.Height, Document_.Height), Changed(margins.Left, was.Left),
                     Changed(margins.Right, was.Right), Changed(margins.Top, was.Top),
                     Changed(margins.Bottom, was.Bottom)))
    Document_ = checked;
  return std::nullopt;
}
