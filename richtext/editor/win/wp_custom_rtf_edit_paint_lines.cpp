// Painting a run of the editor's own text into a box on any canvas, for reports and labels. The
// document is put on the canvas the way a page painting puts it there, and back the same way.
#include <algorithm>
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

// A line of the text with its number and its paragraph's, both counted over the whole text from 0.
struct TRunLine {
  TParagraph* Par = nullptr;
  TLine* Line = nullptr;
  int Number = 0;
  int ParIndex = 0;
};

TRunLine FirstLineOf(TWPRTFTextInput& doc) {
  TRunLine at{doc.FirstPar, nullptr, 0, 0};
  while (at.Par != nullptr && at.Par->FirstLine == nullptr) {
    at.Par = at.Par->Next;
    ++at.ParIndex;
  }
  if (at.Par != nullptr) at.Line = at.Par->FirstLine;
  return at;
}

// The line after `at`, across paragraph ends; a null line past the last.
TRunLine LineAfter(TRunLine at) {
  ++at.Number;
  at.Line = at.Line->Next;
  while (at.Line == nullptr && at.Par != nullptr) {
    at.Par = at.Par->Next;
    ++at.ParIndex;
    if (at.Par != nullptr) at.Line = at.Par->FirstLine;
  }
  return at;
}

TRunLine LineAt(TWPRTFTextInput& doc, TParagraph* par, TLine* line) {
  int absolute = 0;
  int linesBefore = 0;
  int parIndex = 0;
  int posInPar = 0;
  doc.GetPositionInfo(absolute, linesBefore, parIndex, posInPar, par, line, 0);
  return {par, line, linesBefore, parIndex};
}

// The line that begins at character `position` of the text (each paragraph end counts as one). A
// position inside a line splits the line there without touching a character; one at a paragraph's
// end starts with the line after it.
TRunLine LineBeginningAt(TWPRTFTextInput& doc, int position) {
  const TRunLine first = FirstLineOf(doc);
  if (first.Line == nullptr) return first;
  const TTextPosition place = TWPRTFText::PlaceFrom(first.Par, std::max(0, position));
  if (place.Pos == 0) return LineAt(doc, place.Par, place.Line);
  if (place.Pos >= place.Line->Length) return LineAfter(LineAt(doc, place.Par, place.Line));
  int offset = place.Pos;
  for (const TLine* line = place.Par->FirstLine; line != place.Line; line = line->Next)
    offset += line->Length;
  doc.BreakParagraphAt(place.Par, offset);
  TLine* line = place.Par->FirstLine;
  for (int at = 0; line != nullptr && at < offset; line = line->Next) at += line->Length;
  return LineAt(doc, place.Par, line);
}

}  // namespace

int TWPCustomRtfEditPrint::PaintLinesInRect(TCanvas& Canvas, int X, int Y, int Width, int Height,
                                            int StartLine, int Mode) {
  if (Document_->ScreenResMode == rm1440) throw Exception(WrongResModeText() + Name());
  const TRect box{X, Y, X + Width, Y + Height};
  if (Mode == kPrepareMode) {
    PrepareLinePainting(Canvas, box);
    return 0;
  }
  if (Mode == kFinishMode) {
    FinishLinePainting();
    return 0;
  }
  const bool alone = LinePaintView_ == nullptr;
  if (alone) PrepareLinePainting(Canvas, box);
  int next = 0;
  try {
    LinePaintView_->UseCanvas(Canvas, LinePaintMode(LinePaintOptions), box);
    // Nothing is drawn outside the box, whatever the lines' width.
    Canvas.SetClipRegion(box, {});
    next = PaintLineRun(box, StartLine, Mode != 0);
    Canvas.ResetClip();
  } catch (...) {
    Canvas.ResetClip();
    if (alone) FinishLinePainting();
    throw;
  }
  if (alone) FinishLinePainting();
  return next;
}

void TWPCustomRtfEditPrint::PrepareLinePainting(TCanvas& canvas, const TRect& box) {
  if (LinePaintView_ != nullptr) return;
  TWPRTFTextInput& doc = *Document_;
  LinePaintView_ = std::make_unique<TWPPrintViewState>(doc, [this] { AdjustToWindowSize(); });
  doc.WordWrap = true;
  doc.YOffset = 0;
  LinePaintView_->UseCanvas(canvas, LinePaintMode(0), box);
}

void TWPCustomRtfEditPrint::FinishLinePainting() {
  if (LinePaintView_ == nullptr) return;
  // The view goes whether or not laying the text out for the window again raises.
  const std::unique_ptr<TWPPrintViewState> view = std::move(LinePaintView_);
  view->Restore();
  Invalidate();
}

int TWPCustomRtfEditPrint::PaintLineRun(const TRect& box, int start, bool paint) {
  TWPRTFTextInput& doc = *Document_;
  const std::uint16_t options = LinePaintOptions;
  const bool byCharacter = (options & LinePaintOption::StartAtCharacter) != 0;
  const bool byParagraph = (options & LinePaintOption::CountParagraphs) != 0;
  // The text's left edge (the left margin) lands on the box's.
  doc.XOffset = doc.Header.DevLeftMargin - box.Left;
  TRunLine at = FirstLineOf(doc);
  if (byCharacter) {
    at = LineBeginningAt(doc, start);
  } else {
    while (at.Line != nullptr && (byParagraph ? at.ParIndex : at.Number) < start) at = LineAfter(at);
  }
  if (options & LinePaintOption::SkipLeadingEmpty)
    while (at.Line != nullptr && IsEmpty(at.Line)) at = LineAfter(at);
  const TLine* first = at.Line;
  if (first != nullptr) doc.YOffset = first->Y - box.Top;
  for (; at.Line != nullptr; at = LineAfter(at)) {
    const TLine* line = at.Line;
    if (line != first) {
      const bool full = (options & LinePaintOption::StopAtPage)
                            ? StartsPage(at.Par, line)
                            : line->Y + line->Height - first->Y > box.Height();
      if (full) return byCharacter ? doc.AbsolutePosition({at.Par, at.Line, 0}) : at.Number;
    }
    if (paint) doc.PaintLine(at.Par, at.Line);
    LastPaintedLineBottom_ = line->Y + line->Height - doc.YOffset;
  }
  return 0;
}
