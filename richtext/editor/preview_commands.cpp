#include "richtext/editor/preview_commands.h"

#include "richtext/editor/preview_grid.h"
#include "richtext/editor/tool_bar_buttons.h"

namespace {

constexpr TPrintPageMode kStretch = ppmStretchWidth | ppmStretchHeight;

TWPPreviewAction StepZoom(TWPPreviewView& view, int (*step)(int)) {
  const int from = view.Zooming > 0 ? view.Zooming : view.ZoomInUse;
  const int to = step(from);
  if (view.Zooming > 0 && to == from) return TWPPreviewAction::Unchanged;
  view.Zooming = to;
  return TWPPreviewAction::ZoomChanged;
}

TWPPreviewAction StepPage(TWPPreviewView& view, int by) {
  const int to = ClampPageNumber(view.PageNumber + by, view.PageCount);
  if (to == view.PageNumber) return TWPPreviewAction::Unchanged;
  view.PageNumber = to;
  return TWPPreviewAction::PageChanged;
}

TWPPreviewAction Pressed(TWPPreviewView& view, int number) {
  switch (number) {
    case PreviewButton::Print:
      return TWPPreviewAction::Print;
    case PreviewButton::PrinterSetup:
      return TWPPreviewAction::PrinterSetup;
    case PreviewButton::FitWidth:
      view.PrintMode = (view.PrintMode & ~ppmStretchHeight) | ppmStretchWidth;
      return TWPPreviewAction::ModeChanged;
    case PreviewButton::FitHeight:
      view.PrintMode |= kStretch;
      return TWPPreviewAction::ModeChanged;
    case PreviewButton::ZoomIn:
      return StepZoom(view, PreviewZoomIn);
    case PreviewButton::ZoomOut:
      return StepZoom(view, PreviewZoomOut);
    case PreviewButton::NextPage:
      return StepPage(view, 1);
    case PreviewButton::PriorPage:
      return StepPage(view, -1);
    default:
      return TWPPreviewAction::None;
  }
}

}  // namespace

TWPPreviewAction PreviewToolbarCommand(TWPPreviewView& view, TWpSelNr& typ, int group, int number) {
  if (group == ToolGroup::File && typ == ToolSelection::ButtonDown &&
      (number == PreviewButton::Exit || number == PreviewButton::Close)) {
    return TWPPreviewAction::Close;
  }
  if (group != ToolGroup::ViewPrint) return TWPPreviewAction::None;
  TWPPreviewAction action = TWPPreviewAction::None;
  if (typ == ToolSelection::ButtonDown) {
    action = Pressed(view, number);
  } else if (typ == ToolSelection::ButtonUp &&
             (number == PreviewButton::FitWidth || number == PreviewButton::FitHeight)) {
    view.PrintMode &= ~kStretch;
    action = TWPPreviewAction::ModeChanged;
  }
  if (action != TWPPreviewAction::None) typ = 0;
  return action;
}

TWPPreviewButtons PreviewButtons(const TWPPreviewView& view) {
  TWPPreviewButtons buttons;
  buttons.FitHeightDown = (view.PrintMode & ppmStretchHeight) != 0;
  buttons.FitWidthDown = !buttons.FitHeightDown && (view.PrintMode & ppmStretchWidth) != 0;
  buttons.ZoomEnabled = !buttons.FitWidthDown && !buttons.FitHeightDown;
  buttons.NextPageEnabled = view.PageNumber < LastPageIndex(view.PageCount);
  buttons.PriorPageEnabled = view.PageNumber > 0;
  return buttons;
}
