#pragma once

#include <cstdint>
#include <memory>

#include "richtext/editor/print_view_state.h"
#include "richtext/editor/printer_engine.h"
#include "richtext/editor/win/wp_custom_rtf_edit_class.h"
#include "richtext/model/wp_events.h"
#include "win/picture.h"

class TWPRTFTextInput;
struct TAttr;

// Options of painting lines into a rectangle (TWPCustomRtfEditPrint::LinePaintOptions).
namespace LinePaintOption {
constexpr std::uint16_t ClearTextBackground = 1u << 0;
constexpr std::uint16_t NoFillBelow = 1u << 1;
constexpr std::uint16_t Transparent = 1u << 2;  // no background fills, shading ignored
constexpr std::uint16_t KeepPaper = 1u << 3;    // the paper colour is not forced to white
constexpr std::uint16_t IgnoreZoom = 1u << 4;
constexpr std::uint16_t StopAtPage = 1u << 5;       // the run ends at a page start, not at the height
constexpr std::uint16_t CountParagraphs = 1u << 6;  // the start counts paragraphs, not lines
// The start and the answer are character positions (each paragraph end counts as one); the run
// begins at that character, its line split there.
constexpr std::uint16_t StartAtCharacter = 1u << 7;
constexpr std::uint16_t SkipLeadingEmpty = 1u << 8;
}  // namespace LinePaintOption

// The editor control's own document, its background picture and its print parameters, beneath the
// editor window. The document exists for the control's whole life and the print parameters are
// attached to it from the start, so the document's print rules read and write through them before
// any property is loaded.
class TWPCustomRtfEditPrint : public TWPCustomRtfEditClass {
 public:
  explicit TWPCustomRtfEditPrint(TComponent* owner);
  ~TWPCustomRtfEditPrint() override;

  TWPRTFTextInput& Document() { return *Document_; }
  TWPPrinterEngine& PrintParameter() { return *PrintParameter_; }
  TPicture& Background() { return Background_; }

  // Applies `attr` to the selection: `options` (SelectionAttrOption bits) choose its parts and
  // how its style bits apply.
  void ChangeSelectionAttr(const TAttr& attr, std::uint8_t options);

  // Hands the editor's header and footer events to the print parameters, which call them with the
  // page's canvas (a printer's or a preview's).
  void HandOverPrintEvents(const TWPPrintEvent& header, const TWPPrintEvent& footer);

  // ---- Printing ----
  // Handed to the print parameters for every job and page painting.
  TWPPrintEvent PrintHeader;
  TWPPrintEvent PrintFooter;
  // Every page, from page 1.
  TWPPrintOutcome Print();
  // One job of pages First..Last (1-based, 0 counts as 1), by page painting for an rm1440 document
  // and by formatting for the printer otherwise. The window is made first when it can be; it does
  // not paint while the document is laid out for the printer, and shows the text again after.
  TWPPrintOutcome PrintPages(int First, int Last);
  // Paints page PageIndex (from 0) into Rect of the canvas (see the print parameters'
  // PaintPageOnCanvas); the canvas keeps the mapping mode it had. True when text follows.
  bool PrintPageOnCanvas(TCanvas& Canvas, const TRect& Rect, int Zoom, TPrintPageMode Mode, int PageIndex);

  // ---- Painting lines into a rectangle ----
  // Paints the editor's text, from line StartLine (0-based) on, into the box (X, Y, Width, Height)
  // of the canvas, for reports and labels. The text wraps at the box's width (laid out anew when
  // a call brings another width). Mode 2 puts the document on the canvas for a series of calls and
  // mode 4 brings it back to the window; mode 0 only measures, any other mode paints (on a
  // document not put there first, for this call alone). Answers the next line to paint, or 0 when
  // the text is exhausted. An rm1440 document cannot paint this way and raises.
  int PaintLinesInRect(TCanvas& Canvas, int X, int Y, int Width, int Height, int StartLine, int Mode);
  // LinePaintOption bits; empty unless an application sets them.
  std::uint16_t LinePaintOptions = 0;
  // The bottom of the line painted last, in canvas pixels.
  int LastPaintedLineBottom() const { return LastPaintedLineBottom_; }

  virtual void SetWordWrap(bool value) = 0;
  // The background picture changed: the window shows the new one.
  virtual void BackgroundChanged() = 0;

 private:
  // The print parameters take the events, the document and the control's name as the job's.
  void PrepareEngine();

  // Declared in the order of creation; freed picture first, then print parameters, then document.
  std::unique_ptr<TWPRTFTextInput> Document_;
  std::unique_ptr<TWPPrinterEngine> PrintParameter_;
  TPicture Background_;

  // ---- Painting lines into a rectangle ----
  void PrepareLinePainting(TCanvas& canvas, const TRect& box);
  void FinishLinePainting();
  int PaintLineRun(const TRect& box, int start, bool paint);
  std::unique_ptr<TWPPrintViewState> LinePaintView_;  // set while the document is on a foreign canvas
  int LastPaintedLineBottom_ = 0;
};
