#include <algorithm>
#include <string>
#include <vector>

#include "base/scoped_value.h"
#include "richtext/layout/line_painter.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/wp_list.h"

namespace {

constexpr const char* kBulletProbe = "A";  // a bullet takes room as wide as this letter
// Number texts are cut to this many characters where they are measured and where they are drawn
// alike, so the room kept for a number always holds what is drawn in it.
constexpr std::size_t kNumberTextLimit = 58;

bool Numbered(const TParagraph* par) {
  return par != nullptr && (par->NumberStyle != 0 || par->NumberLevel != 0);
}

// The record holding the paragraph's first character. An edit can leave the first records empty
// until the paragraph is broken again, and breaking it measures the number the new first line gets.
const TLine* FirstCharacters(const TParagraph* par) {
  const TLine* line = par->FirstLine;
  while (line != nullptr && line->Length == 0) line = line->Next;
  return line;
}

std::string Limited(std::string text) {
  if (text.size() > kNumberTextLimit) text.resize(kNumberTextLimit);
  return text;
}

}  // namespace

int TWPRTFTextPaint::GetNumberingWidth(TParagraph* par, TLine* line) {
  if (!Numbered(par) || (PaintMode & PaintModeBit::NoMargins) || line == nullptr || line != par->FirstLine ||
      NoCanvas())
    return 0;
  const TLine* first = FirstCharacters(par);
  if (first == nullptr) return 0;
  const std::string number = GetNumberText(par);
  const TNumberLevel* level = LastNumberLevel;
  if (level == nullptr) return 0;
  const int indent = std::max<int>(-par->FirstIndent, level->Indent);
  int width = TwipsToX(indent);
  if (!first->Attrs) return width;
  const std::string text =
      Limited(level->Style == wp_bullet ? level->Before() + kBulletProbe + level->After() : number);
  TScopedValue<bool> numbering(NumberingText, true);
  TAttr look = first->Attrs[0];
  SelectAttrFont(&look, par);
  TSize size;
  if (!text.empty() && Canvas_->TryTextExtent(text, size)) width = std::max(width, size.cx);
  return width;
}

void TLinePainter::DrawNumberText(TParagraph* par, TLine* line, const TLineFrame& frame) {
  if (!Numbered(par) || line != par->FirstLine || line->Length == 0) return;
  const int width = Doc_.GetNumberingWidth(par, line);
  if (width <= 0) return;
  std::string text = Limited(Doc_.GetNumberText(par));
  if (text.empty()) return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  TScopedValue<bool> numbering(Doc_.NumberingText, true);
  TAttr look = line->Attrs ? line->Attrs[0] : Doc_.CurrentAttr;
  // A bullet is a sign of its level's font: a Symbol or WingDings sign is another letter in the text's.
  // Where the system lacks that font, the face standing in shows a box or a stray letter for the
  // sign, so the text's own font draws its bullet instead.
  if (const TNumberLevel* level = Doc_.LastNumberLevel; level != nullptr && level->Style == wp_bullet) {
    TAttr sign = look;
    sign.Font = level->Font;
    Doc_.SelectAttrFont(&sign, par);
    if (canvas.ShowsAsNamed(text))
      look = sign;
    else
      text = kTextBullet;
  }
  Doc_.SelectAttrFont(&look, par);
  const int left = frame.Text.Left - width;
  std::vector<int> advances;
  advances.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) advances.push_back(canvas.TextWidth(text.substr(i, 1)));
  const TRect box{left, frame.Text.Top, left + std::max(width, canvas.TextWidth(text)), frame.Text.Bottom};
  canvas.Brush.Style = bsClear;
  canvas.SetTextAlign(TextAlign::Baseline);
  canvas.ExtTextOut(left, frame.BaseY, TextOutOption::Clipped, &box, text, advances);
}
