// Painting a run of the editor's own text into a box on any canvas, for reports and labels. The
// document is put on the canvas the way a page painting puts it there, and back the same way.
#include <cstdint>
#include <memory>
#include <string>

#include "base/exception.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/win/wp_custom_rtf_edit_print.h"
#include "richtext/layout/paint_mode.h"
#include "richtext/model/wp_defs.h"
#include "win/canvas.h"

namespace {

constexpr int kPrepareMode = 2;
constexpr int kFinishMode = 4;
constexpr int kWrongResModeMessage = 56528;
constexpr const char* kWrongResModeText = "Wrong ScreenResMode in object ";

std::string WrongResModeText() {
  std::string text;
  LoadOffsetString(kWrongResModeMessage, text);
  return text.empty() ? kWrongResModeText : text;
}

// Print paint, outside the window, no caret and no scrolling, plus what the options ask for.
std::uint32_t LinePaintMode(std::uint16_t options) {
  std::uint32_t mode = PaintModeBit::PaintOutside | PaintModeBit::NoScrolling | PaintModeBit::NoCursor |
                       PaintModeBit::Printing;
  if (options & LinePaintOption::IgnoreZoom) mode |= PaintModeBit::IgnoreZoom;
  if (options & LinePaintOption::ClearTextBackground) mode |= PaintModeBit::ClearTextBackground;
  if (options & LinePaintOption::NoFillBelow) mode |= PaintModeBit::NoFillBelow;
  if (options & LinePaintOption::Transparent) mode |= PaintModeBit::IgnoreShading | PaintModeBit::Transparent;
  if (!(options & LinePaintOption::KeepPaper))
    mode |= PaintModeBit::ClearTextBackground | PaintModeBit::WhitePaper;
  return mode;
}

bool StartsPage(const TParagraph* par, const TLine* line) {
  return (line->Flags & lfPageStart) != 0 || (line == par->FirstLine && (par->Flags & parPageBreak) != 0);
}

bool IsEmpty(const TLine* line) {
  return line->Length == 0;
}

}  // namespace

int TWPCustomRtfEditPrint::PaintLinesInRect(TCanvas& Canvas, int X, int Y, int Width, int Height,
                                            int StartLine, int Mode) {
  if (Document_->ScreenResMode == rm1440) throw Exception(WrongResModeText() + Name());
  if (Mode == kPrepareMode) {
    PrepareLinePainting(Canvas);
    return 0;
  }
  if (Mode == kFinishMode) {
    FinishLinePainting();
    return 0;
  }
  const bool alone = LinePaintView_ == nullptr;
  if (alone) PrepareLinePainting(Canvas);
  int next = 0;
  try {
    LinePaintView_->UseCanvas(Canvas, LinePaintMode(LinePaintOptions));
    // Nothing is drawn outside the box, whatever the lines' width.
    Canvas.SetClipRegion({X, Y, X + Width, Y + Height}, {});
    next = PaintLineRun(X, Y, Height, StartLine, Mode != 0);
    Canvas.ResetClip();
  } catch (...) {
    Canvas.ResetClip();
    if (alone) FinishLinePainting();
    throw;
  }
  if (alone) FinishLinePainting();
  return next;
}

void TWPCustomRtfEditPrint::PrepareLinePainting(TCanvas& canvas) {
  if (LinePaintView_ != nullptr) return;
  TWPRTFTextInput& doc = *Document_;
  LinePaintView_ = std::make_unique<TWPPrintViewState>(doc, [this] { AdjustToWindowSize(); });
  doc.WordWrap = true;
  doc.YOffset = 0;
  LinePaintView_->UseCanvas(canvas, LinePaintMode(0));
}

void TWPCustomRtfEditPrint::FinishLinePainting() {
  if (LinePaintView_ == nullptr) return;
  // The view goes whether or not laying the text out for the window again raises.
  const std::unique_ptr<TWPPrintViewState> view = std::move(LinePaintView_);
  view->Restore();
  Invalidate();
}

int TWPCustomRtfEditPrint::PaintLineRun(int x, int y, int height, int startLine, bool paint) {
  TWPRTFTextInput& doc = *Document_;
  const std::uint16_t options = LinePaintOptions;
  const bool byParagraph = (options & LinePaintOption::CountParagraphs) != 0;
  // The text's left edge (the left margin) lands on the box's.
  doc.XOffset = doc.Header.DevLeftMargin - x;
  int number = 0;
  int paragraph = 0;
  const TLine* first = nullptr;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next, ++paragraph) {
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next, ++number) {
      if ((byParagraph ? paragraph : number) < startLine) continue;
      if (first == nullptr) {
        if ((options & LinePaintOption::SkipLeadingEmpty) && IsEmpty(line)) continue;
        first = line;
        doc.YOffset = line->Y - y;
      } else if (options & LinePaintOption::StopAtPage) {
        if (StartsPage(par, line)) return number;
      } else if (line->Y + line->Height - first->Y > height) {
        return number;
      }
      if (paint) doc.PaintLine(par, line);
      LastPaintedLineBottom_ = line->Y + line->Height - doc.YOffset;
    }
  }
  return 0;
}
