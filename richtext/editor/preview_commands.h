#pragma once

#include "richtext/model/wp_events.h"
#include "richtext/model/wp_types.h"

// What the page preview does with the buttons of the tool bar bound to it, without a window: the
// view and print group's print, printer set-up, fit, zoom and page buttons and the file group's
// exit and close. The preview keeps these values; a command changes them and names what is left
// for the window to do.
struct TWPPreviewView {
  TPrintPageMode PrintMode = 0;
  int Zooming = 0;      // per cent; 0 or less: none chosen
  int ZoomInUse = 100;  // the zoom the last painting used, the start of a zoom step without Zooming
  int PageNumber = 0;
  int PageCount = 0;  // the editor's pages
};

enum class TWPPreviewAction {
  None,          // not a command of the preview: the button is left as it is
  Print,         // print the editor's pages with its print parameters
  PrinterSetup,  // the editor's printer set-up dialog
  Close,         // the preview's close event
  ModeChanged,   // the print mode changed: the zoom is recomputed and the tool bar refreshed
  ZoomChanged,   // the zoom changed: recomputed and repainted
  PageChanged,   // the first page shown changed
  Unchanged,     // a handled command that changed nothing (a step beyond the first or last page)
};

// Carries out a press (Typ 6) or release (Typ 7) of the button `group`/`number`. A handled command
// of the view and print group sets Typ to 0, telling the tool bar it is done; exit and close leave
// it.
TWPPreviewAction PreviewToolbarCommand(TWPPreviewView& view, TWpSelNr& typ, int group, int number);

// The state of the preview's buttons for the view: fit height down with ppmStretchHeight, else fit
// width down with ppmStretchWidth; zooming only while neither fit is down; the page steps while
// there is a page to step to.
struct TWPPreviewButtons {
  bool FitWidthDown = false;
  bool FitHeightDown = false;
  bool ZoomEnabled = false;
  bool NextPageEnabled = false;
  bool PriorPageEnabled = false;

  friend bool operator==(const TWPPreviewButtons&, const TWPPreviewButtons&) = default;
};
TWPPreviewButtons PreviewButtons(const TWPPreviewView& view);

// The view and print group's buttons the preview answers.
namespace PreviewButton {
constexpr int Print = 1;
constexpr int PrinterSetup = 2;
constexpr int FitWidth = 3;
constexpr int FitHeight = 4;
constexpr int ZoomIn = 5;
constexpr int ZoomOut = 6;
constexpr int NextPage = 7;
constexpr int PriorPage = 8;
// Of the file group.
constexpr int Exit = 1;
constexpr int Close = 5;
}  // namespace PreviewButton
