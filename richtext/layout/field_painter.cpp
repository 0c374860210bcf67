#include <string>
#include <string_view>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/layout/line_painter.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/text_fields.h"

namespace {

constexpr int kCornerPixels = 4;  // the legs of a tag field's cut corners

// The advances of a field's text: the characters' own, or, when the text is wider than the field,
// each narrowed by the same amount, one unit more than the even share, so the text always fits.
std::vector<int> FieldAdvances(TCustomCanvas& canvas, std::string_view text, int fieldWidth) {
  std::vector<int> advances;
  advances.reserve(text.size());
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    advances.push_back(canvas.TextWidth(text.substr(i, 1)));
    width += advances.back();
  }
  if (width <= fieldWidth || advances.empty()) return advances;
  const int squeeze = (fieldWidth - width) / static_cast<int>(advances.size()) - 1;
  for (int& advance : advances) advance += squeeze;
  return advances;
}

}  // namespace

// Draws the box of a tag field with the canvas's brush and pen; false when the field has none.
bool TLinePainter::DrawFieldFrame(const TWPTagField& field, const TRect& box, TColor paper) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const TWPObjectFieldFrameOpt options = field.BoxOpt;
  const int l = box.Left;
  const int t = box.Top;
  const int r = box.Right - 1;
  const int b = box.Bottom - 1;
  if (options & wpfoBox) {
    const TPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
    canvas.Polygon(corners);
    return true;
  }
  const bool left = (options & wpfoCornersLeft) != 0;
  const bool right = (options & wpfoCornersRight) != 0;
  if (!left && !right) return false;
  const int c = Doc_.ScreenToLayout(kCornerPixels);
  const TBrush brush = canvas.Brush;
  const TPen pen = canvas.Pen;
  canvas.Brush = {paper, bsSolid};
  canvas.Pen.Color = paper;
  if (left) {
    const TPoint top[] = {{l, t}, {l + c, t}, {l, t + c}};
    const TPoint bottom[] = {{l, b}, {l + c, b}, {l, b - c}};
    canvas.Polygon(top);
    canvas.Polygon(bottom);
  }
  if (right) {
    const TPoint top[] = {{r, t}, {r - c, t}, {r, t + c}};
    const TPoint bottom[] = {{r, b}, {r - c, b}, {r, b - c}};
    canvas.Polygon(top);
    canvas.Polygon(bottom);
  }
  canvas.Brush = brush;
  canvas.Pen = pen;
  std::vector<TPoint> outline;
  outline.push_back({left ? l + c : l, t});
  outline.push_back({right ? r - c : r, t});
  if (right) outline.push_back({r, t + c});
  outline.push_back({r, right ? b - c : b});
  if (right) outline.push_back({r - c, b});
  outline.push_back({left ? l + c : l, b});
  if (left) outline.push_back({l, b - c});
  if (left) outline.push_back({l, t + c});
  canvas.Polygon(outline);
  return true;
}

void TLinePainter::DrawField(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run,
                             TWPObjectField& field) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const TAttr& attr = line->Attrs[run.Start];
  if (attr.Width == 0) return;
  TAttr look = attr;
  {
    TScopedValue<bool> preset(Doc_.FieldText, true);
    Doc_.SelectAttrFont(&look, par);
  }
  GrayPageText(frame);
  field.ParagraphIndex = Doc_.ParagraphNumber(par);
  std::string text;
  {
    // Page fields show the page their line stands on.
    TScopedValue<int> page(Doc_.CurrentPage, frame.PageNumber + 1);
    text = field.GetFieldText(false);
  }
  const TRect box{run.X, frame.Text.Top, run.X + attr.Width, frame.Text.Bottom};
  unsigned options = SelectRunBrush(frame, run);
  auto* tag = dynamic_cast<TWPTagField*>(&field);
  if (tag != nullptr && !ShowsSelection(frame, run)) {
    canvas.Brush.Style = bsSolid;
    if (tag->BoxOpt & wpfoBackColor) canvas.Brush.Color = tag->BackColor;
    if (tag->BoxOpt & wpfoFrameColor) canvas.Pen.Color = tag->FrameColor;
    options = TextOutOption::Clipped | TextOutOption::Opaque;
    if (DrawFieldFrame(*tag, box, frame.Paper)) options = TextOutOption::Clipped;
  }
  const std::vector<int> advances = FieldAdvances(canvas, text, attr.Width);
  canvas.SetTextAlign(TextAlign::Baseline);
  canvas.ExtTextOut(run.X, frame.BaseY, options, &box, text, advances);
}
