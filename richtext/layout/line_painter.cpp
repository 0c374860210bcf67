#include "richtext/layout/line_painter.h"

#include <algorithm>
#include <cstdlib>

#include "base/code_page.h"
#include "richtext/layout/line_advance.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/text_fields.h"

namespace {

// A run is painted in one call: only what shows splits one. The double-byte halves and the marks
// the spelling check keeps for itself (checked, hyphenation points) do not show; with checking while
// typing on, the checked marks on words and not on the blanks between them would split a line into
// a run a word.
constexpr WrtStyle kRunStyleMask =
    ~static_cast<WrtStyle>(afsDBCSOne | afsDBCSTwo | afsWasChecked | afsHyphen);
constexpr int kUnderlineGap = 2;        // pixels below the base line
constexpr int kZigzagStep = 3;          // pixels from one stroke of the misspelling zigzag to the next
constexpr int kZigzagDepth = 2;         // pixels each stroke reaches below the base line
constexpr int kPrinterPixelTwips = 15;  // a printed underline's thinnest weight, a screen pixel's
constexpr int kUnderlineShare = 10;     // an underline is a tenth of the font height thick
constexpr int kDoubleUnderlineShare = 20;
constexpr unsigned char kParagraphMark = 182;
constexpr unsigned char kLineBreakMark = 195;
constexpr const char* kParagraphMarkFont = "Arial";
constexpr const char* kLineBreakMarkFont = "WingDings";

bool SameLooks(const TAttr& a, const TAttr& b, bool extendedColors) {
  return a.Font == b.Font && a.Size == b.Size && a.Color == b.Color && a.Tag == b.Tag &&
         (a.Style & kRunStyleMask) == (b.Style & kRunStyleMask) &&
         (!extendedColors || a.BGColor == b.BGColor);
}

// The second byte of a pair belongs to the character its first byte opens: alone it reads as another
// character, or as none.
bool IsSecondByte(const TLine* line, int i) {
  return line->Attrs && (line->Attrs[i].Style & afsDBCSTwo);
}

bool IsObjectAt(const TLine* line, int i) {
  return line->Attrs && (line->Attrs[i].Style & afsIsObject) && line->Text[i] == kObjectChar;
}

void Segment(TCustomCanvas& canvas, int x1, int y1, int x2, int y2) {
  const TPoint points[] = {{x1, y1}, {x2, y2}};
  canvas.Polyline(points);
}

}  // namespace

void TLinePainter::CollectRuns(TParagraph* par, TLine* line, const TLineFrame& frame) {
  const int length = line->Length;
  Advances_.resize(static_cast<std::size_t>(length));
  TLineAdvance advance(Doc_, par, line);
  for (int i = 0; i < length; ++i) Advances_[static_cast<std::size_t>(i)] = advance.Next(i);
  const bool justified = par->Align == paralBlock;
  const bool splitTabs = Doc_.Printing || (Doc_.ViewOptions & wpShowTAB);
  // A line of a right-to-left script is drawn run by run where its characters stand, each run of one
  // direction.
  Mixed_ = Bidi_.Place(Doc_.Header, *line, Advances_, frame.Text.Left);
  Runs_.clear();
  int x = frame.Text.Left;
  for (int i = 0; i < length;) {
    TRun run;
    run.Start = i;
    run.X = x;
    run.Selected = i >= frame.SelStart && i < frame.SelEnd;
    int k = i;
    for (;;) {
      x += Advances_[static_cast<std::size_t>(k)];
      ++k;
      if (k >= length) break;
      if (IsSecondByte(line, k)) continue;
      if (k - i >= kMaxRun) break;
      if (k == frame.SelStart || k == frame.SelEnd) break;
      const char before = line->Text[k - 1];
      const char here = line->Text[k];
      if (splitTabs && (before == '\t' || here == '\t')) break;
      if (justified && before == ' ') break;
      if (IsObjectAt(line, k - 1) || IsObjectAt(line, k)) break;
      if (line->Attrs && !SameLooks(line->Attrs[k], line->Attrs[i], Doc_.ExtendedColorMode)) break;
      if (Mixed_ && Bidi_.Level(k) != Bidi_.Level(i)) break;
    }
    run.End = k;
    if (Mixed_) {
      run.RightToLeft = Bidi_.RightToLeft(i);
      run.X = Bidi_.Left(run.RightToLeft ? k - 1 : i);
    }
    Runs_.push_back(run);
    i = k;
  }
  LineEndX_ = x;
}

// Headers and footers on screen show in gray, so they do not pass for the body's text.
void TLinePainter::GrayPageText(const TLineFrame& frame) {
  if (!frame.PageText || Doc_.Printing || (Doc_.ViewOptions & wpDontGrayHeaderFooterInLayout)) return;
  Doc_.Canvas()->Font.SetColor(clGray);
  Doc_.Canvas()->Pen.Color = clGray;
  Doc_.RunMisspelled = false;
}

int TLinePainter::WindowPixel() const {
  return std::max(1, Doc_.ScreenToLayout(1));
}

void TLinePainter::DrawMarks(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  // Visible blanks and the misspelling zigzag help the one who edits; print shows neither.
  const bool editing = !Doc_.PaintingForPrint() && !frame.PageText;
  int x = run.X;
  const int fontBase = Doc_.CurrentFontEntry().Base;
  const int pixel = WindowPixel();
  for (int i = run.Start; i < run.End; ++i) {
    const int w = Advances_[static_cast<std::size_t>(i)];
    const int left = Mixed_ ? Bidi_.Left(i) : x;
    const unsigned char c = static_cast<unsigned char>(line->Text[i]);
    const bool dot = !IsSecondByte(line, i) &&
                     ((c == ' ' && (Doc_.ViewOptions & wpShowSPC)) ||
                      ((c == 160 || c == kNarrowNoBreakSpace) && (Doc_.ViewOptions & wpShowHardSPC)));
    if (editing && c == '\t' && (Doc_.ViewOptions & wpShowTAB)) {
      DrawTabArrow({left, frame.Text.Top, left + w, frame.Text.Bottom});
    } else if (editing && dot) {
      const int width = line->Attrs ? std::min(w, static_cast<int>(line->Attrs[i].Width)) : w;
      const int cx = left + width / 2;
      const int cy = frame.BaseY - fontBase / 2;
      Segment(canvas, cx, cy, cx + pixel, cy);
    }
    x += w;
  }
  const int right = x;
  if (editing && Doc_.RunMisspelled) {
    canvas.Pen.Width = pixel;
    canvas.Pen.Style = psSolid;
    for (int zx = run.X; zx <= right; zx += kZigzagStep * pixel)
      Segment(canvas, zx + 2 * pixel, frame.BaseY, zx - pixel, frame.BaseY + kZigzagDepth * pixel);
  }
  if (Doc_.RunUnderline) DrawUnderline(par, line, frame, run, right);
}

void TLinePainter::DrawTabArrow(const TRect& box) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const int pixel = WindowPixel();
  const int y = (box.Top + box.Bottom) / 2;
  const int tip = box.Left + box.Width() * 3 / 4;
  canvas.Pen.Color = canvas.Font.Color();
  canvas.Pen.Width = pixel;
  canvas.Pen.Style = psSolid;
  Segment(canvas, box.Left + box.Width() / 4, y, tip, y);
  const TPoint head[] = {{tip - 2 * pixel, y - 2 * pixel}, {tip, y}, {tip - 2 * pixel, y + 2 * pixel}};
  canvas.Polyline(head);
}

void TLinePainter::DrawUnderline(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run,
                                 int right) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  // A printer's dots are far finer than the screen's pixels: its underline keeps a screen pixel's
  // weight and gap, whatever units the text was laid out in.
  const int pixel = Doc_.Printing ? std::max(1, Doc_.TwipsToY(kPrinterPixelTwips)) : WindowPixel();
  const int fontHeight = std::abs(Doc_.LastFontHeight);
  const int width =
      (Doc_.ViewOptions & wpDrawFineUnderlines)
          ? pixel
          : std::max(pixel, fontHeight / (Doc_.RunDoubleUnderline ? kDoubleUnderlineShare : kUnderlineShare));
  canvas.Pen.Width = width;
  const TAttr* a = line->Attrs ? &line->Attrs[run.Start] : nullptr;
  canvas.Pen.Style = a && (a->Style & afsHyperLink) && (a->Style & afsUnderline) ? psDot : psSolid;
  int lowest = frame.Text.Bottom - width;
  // The bottom border of a paragraph's last line keeps the underline off it.
  if (line->Next == nullptr && (par->Border.Flag & kBorderSet) &&
      (par->Border.Flag & (kBorderBottom | kBorderAllSides)))
    lowest -= width;
  int y = std::min(frame.BaseY + kUnderlineGap * pixel, lowest);
  if (Doc_.RunDoubleUnderline) y = std::min(y + kUnderlineGap * pixel + width, lowest);
  canvas.MoveTo(run.X, y);
  canvas.LineTo(right, y);
  if (Doc_.RunDoubleUnderline) {
    canvas.MoveTo(run.X, y - 2 * width);
    canvas.LineTo(right, y - 2 * width);
  }
  canvas.Pen.Style = psSolid;
}

void TLinePainter::DrawObject(TLine* line, const TLineFrame& frame, const TRun& run) {
  const TAttr& a = line->Attrs[run.Start];
  TTextObj* record = Doc_.FindObject(a.Tag);
  if (record == nullptr || a.Width == 0) return;
  const int top = frame.Text.Top + TWPRTFTextPaint::InlineObjectDrop(*line, a.Height);
  const TRect place{run.X, top, run.X + a.Width, top + a.Height};
  const TRect box{run.X, frame.Text.Top, run.X + a.Width, frame.Text.Bottom};
  Doc_.PaintObjectOver(record, place, box, [&](const TRect& r) { FillObjectBox(frame, run, r); });
}

// What stands behind an in-line object: the selection's highlight (a selected object stands on it
// as selected text does), the paragraph's shading, else the background image or the paper.
void TLinePainter::FillObjectBox(const TLineFrame& frame, const TRun& run, const TRect& box) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const bool shaded = ShowsShading(frame);
  if (!ShowsSelection(frame, run) && !shaded) {
    Doc_.FillBehindObject(box);
    return;
  }
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = ShowsSelection(frame, run) ? Doc_.HighLightColor : frame.Shading;
  canvas.FillRect(box);
}

bool TLinePainter::ShowsSelection(const TLineFrame& frame, const TRun& run) const {
  return run.Selected && !Doc_.Printing && !(Doc_.PaintMode & PaintModeBit::NoSelection) && !frame.PageText;
}

// The brush behind a run: the selection's, the run's own background, the paragraph's shading, or
// the paper (none when painting transparently or over the background image); answers the matching
// text-output options.
unsigned TLinePainter::SelectRunBrush(const TLineFrame& frame, const TRun& run) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const bool ownBackground = canvas.Brush.Style == bsSolid && canvas.Brush.Color != frame.Paper;
  const bool shaded = ShowsShading(frame);
  if (ShowsSelection(frame, run)) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Doc_.HighLightColor;
    canvas.Font.SetColor(Doc_.HighLightTextColor);
  } else if (!ownBackground && shaded) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = frame.Shading;
  } else if (canvas.Brush.Style == bsClear || (Doc_.PaintMode & PaintModeBit::Transparent) ||
             (!ownBackground && Doc_.ShowsBackgroundImage())) {
    canvas.Brush.Style = bsClear;
    return TextOutOption::Clipped;
  }
  return TextOutOption::Clipped | TextOutOption::Opaque;
}

void TLinePainter::DrawRun(TParagraph* par, TLine* line, const TLineFrame& frame, const TRun& run) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  if (IsObjectAt(line, run.Start)) {
    TTextObj* record = Doc_.FindObject(line->Attrs[run.Start].Tag);
    if (auto* field = record != nullptr ? dynamic_cast<TWPObjectField*>(record->Object) : nullptr)
      DrawField(par, line, frame, run, *field);
    else
      DrawObject(line, frame, run);
    return;
  }
  TAttr look = line->Attrs ? line->Attrs[run.Start] : Doc_.CurrentAttr;
  Doc_.SelectAttrFont(&look, par);
  Text_.clear();
  RunAdvances_.clear();
  int width = 0;
  int lead = 0;  // the room of the tabs that open the run, before its first glyph
  for (int i = run.Start; i < run.End; ++i) {
    const int w = Advances_[static_cast<std::size_t>(i)];
    width += w;
    // The platform shapes a right-to-left run as a whole: the marks and joined letters it draws with
    // no room of their own go with it.
    const bool shaped = run.RightToLeft && !(line->Attrs[i].Style & Doc_.HiddenMask());
    if (w == 0 && !shaped) continue;
    // The document's own no-break characters are drawn as the page's hyphen and no-break space.
    const auto c = static_cast<unsigned char>(InPageNoBreakByte(line->Text[i]));
    // A tab (or another control character) is room, not a glyph: drawn as a blank, a symbol font
    // the system lacks shows the face standing in for it as a box.
    if (c < ' ') {
      (RunAdvances_.empty() ? lead : RunAdvances_.back()) += w;
      continue;
    }
    Text_ += static_cast<char>(c);
    RunAdvances_.push_back(w);
  }
  StandInForMissingBullet(par, line, run);
  GrayPageText(frame);
  unsigned options = SelectRunBrush(frame, run);
  int y = frame.BaseY;
  const int charBase = line->Attrs ? line->Attrs[run.Start].Base : 0;
  if (Doc_.RunSuper && charBase < line->Base) y -= charBase / 3;
  if (Doc_.RunSub && charBase < line->Base) y += charBase / 5;
  const TRect box{run.X, frame.Text.Top, run.X + width, frame.Text.Bottom};
  canvas.SetTextAlign(TextAlign::Baseline);
  const bool overImage = !(options & TextOutOption::Opaque) && Doc_.ShowsBackgroundImage();
  const bool small = Doc_.SmallTextHeight > 0 && charBase > 0 && charBase < Doc_.SmallTextHeight;
  if ((Doc_.PaintingForPrint() && (Doc_.PrintOptions & wpIgnoreText)) || small) {
    // A draft print, or text too small to read, shows only where the words stand.
    if (static_cast<unsigned char>(line->Text[run.Start]) > ' ') {
      canvas.Brush.Style = bsSolid;
      canvas.Brush.Color = clBtnShadow;
      canvas.FillRect(box);
    }
    return;
  }
  if (Doc_.Printing) options = PrepareRunForPrinter(box, options);
  // A run of tabs alone still fills its box where the run shows a background (a selection).
  if (!Text_.empty() || (lead > 0 && (options & TextOutOption::Opaque)))
    WriteRun(box, run.X + lead, y, options, overImage, run.RightToLeft);
  DrawMarks(par, line, frame, run);
}

void TLinePainter::StandInForMissingBullet(TParagraph* par, TLine* line, const TRun& run) {
  const auto symbol = [&](int i) { return Doc_.Header.Font(line->Attrs[i].Font).Charset == kSymbolCharset; };
  if (line != par->FirstLine || run.Start != 0 || Text_.size() != 1 || !line->Attrs || !symbol(0) ||
      line->Length < 2 || line->Text[1] != '\t' || Doc_.Canvas()->ShowsAsNamed(Text_))
    return;
  TAttr text = par->EndAttr;
  for (int i = 2; i < line->Length; ++i)
    if (!symbol(i)) {
      text = line->Attrs[i];
      break;
    }
  text.Color = line->Attrs[0].Color;
  Doc_.SelectAttrFont(&text, par);
  Text_ = kTextBullet;
}

// Printers drop or darken coloured text over a clear background: it gets white paper under it. A
// coloured background is filled over the run's box before its text.
unsigned TLinePainter::PrepareRunForPrinter(const TRect& box, unsigned options) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const TColor text = canvas.Font.Color();
  if (canvas.Brush.Style == bsClear) {
    if (text == clBlack || text == clWindowText) return options;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    return options | TextOutOption::Opaque;
  }
  if (canvas.Brush.Color != clWhite && canvas.Brush.Color != clWindow) canvas.FillRect(box);
  return options;
}

void TLinePainter::WriteRun(const TRect& box, int x, int y, unsigned options, bool overImage,
                            bool rightToLeft) {
  TCustomCanvas& canvas = *Doc_.Canvas();
  const auto write = [&](TCustomCanvas& target, int tx, int ty, const TRect& rect) {
    if (rightToLeft)
      target.ExtTextOutRightToLeft(tx, ty, options, &rect, Text_, RunAdvances_);
    else
      target.ExtTextOut(tx, ty, options, &rect, Text_, RunAdvances_);
  };
  if (!overImage) {
    write(canvas, x, y, box);
    return;
  }
  const bool compose = (Doc_.ViewOptions & wpUseDoubleBuffer) && Doc_.ScreenResMode != rm1440 &&
                       !Doc_.PaintingIntoBuffer() && box.Width() > 0 && box.Height() > 0;
  TCustomBitmap* bitmap = compose ? Doc_.OffScreenBitmap() : nullptr;
  if (bitmap == nullptr) {
    Doc_.PaintTextInRect(canvas, box, 0, 0);
    write(canvas, x, y, box);
    return;
  }
  if (bitmap->Width() < box.Width() || bitmap->Height() < box.Height())
    bitmap->SetSize(std::max(bitmap->Width(), box.Width()), std::max(bitmap->Height(), box.Height()));
  // The run and the image behind it meet in the bitmap, so the box changes on screen once.
  TCustomCanvas& off = bitmap->Canvas();
  off.Font = canvas.Font;
  off.Brush = canvas.Brush;
  off.Pen = canvas.Pen;
  const TRect local{0, 0, box.Width(), box.Height()};
  Doc_.PaintTextInRect(off, local, box.Left, box.Top);
  off.SetTextAlign(TextAlign::Baseline);
  write(off, x - box.Left, y - box.Top, local);
  canvas.CopyRect(box, off, local);
}

void TLinePainter::DrawParagraphMark(TParagraph* par, TLine* line, const TLineFrame& frame) {
  if (Doc_.Printing || (par->Flags & (parInTable | parMergeStart | parMergeEnd))) return;
  const bool lineBreak = line->Length > 0 && line->Text[line->Length - 1] == '\n';
  const bool paragraphEnd = line->Next == nullptr;
  if (!((paragraphEnd && (Doc_.ViewOptions & wpShowCR)) || (lineBreak && (Doc_.ViewOptions & wpShowNL))))
    return;
  TCustomCanvas& canvas = *Doc_.Canvas();
  TAttr look = line->Length > 0 && line->Attrs ? line->Attrs[line->Length - 1] : par->EndAttr;
  Doc_.SelectAttrFont(&look, par);
  canvas.Font.SetCharset(TFont::DefaultCharset);
  if (paragraphEnd) {
    canvas.Font.SetName(kParagraphMarkFont);
  } else {
    canvas.Font.SetName(kLineBreakMarkFont);
    canvas.Font.SetHeight(canvas.Font.Height() * 3 / 4);
  }
  const char mark = static_cast<char>(paragraphEnd ? kParagraphMark : kLineBreakMark);
  const int width = canvas.TextWidth(std::string_view(&mark, 1));
  const TRect box{LineEndX_, frame.Text.Top, LineEndX_ + width, frame.Text.Bottom};
  canvas.Brush.Style = bsClear;
  canvas.SetTextAlign(TextAlign::Baseline);
  canvas.ExtTextOut(LineEndX_, frame.BaseY, TextOutOption::Clipped, &box, std::string_view(&mark, 1),
                    std::span<const int>(&width, 1));
  LineEndX_ += width;
}

void TLinePainter::DrawLine(TParagraph* par, TLine* line, const TLineFrame& frame) {
  TCustomCanvas* canvas = Doc_.Canvas();
  if (canvas == nullptr || par == nullptr || line == nullptr) return;
  const bool printing = Doc_.PaintingForPrint();
  const bool fills = !printing && !(Doc_.PaintMode & PaintModeBit::Transparent);
  if (fills)
    DrawBackgrounds(par, line, frame);
  else
    DrawShading(par, frame);
  DrawPageBreakLine(frame);
  // The page's header and footer draw through this painter too: they go before this line's runs
  // are collected.
  if (!frame.PageText && !printing && Doc_.CurrentLayer == kBodyLayer && !Doc_.WordWrap &&
      !(par->Flags & parCellHasPrev)) {
    if (line->SpaceAbove > 0 && (Doc_.PageLayoutBits & kLayoutPaintHeaders))
      Doc_.PaintPageText(true, frame, line);
    if (line->SpaceBelow > 0 && (Doc_.PageLayoutBits & kLayoutPaintFooters))
      Doc_.PaintPageText(false, frame, line);
  }
  if (!printing) DrawBand(par, line, frame);
  DrawPageFrames(frame);
  CollectRuns(par, line, frame);
  DrawNumberText(par, line, frame);
  for (const TRun& run : Runs_) DrawRun(par, line, frame, run);
  if (frame.EndSelected && !Doc_.Printing && !(Doc_.PaintMode & PaintModeBit::NoSelection)) {
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = Doc_.HighLightColor;
    canvas->FillRect({LineEndX_, frame.Text.Top, frame.TextArea.Right, frame.Text.Bottom});
  }
  DrawParagraphMark(par, line, frame);
  DrawBorders(par, line, frame);
}
