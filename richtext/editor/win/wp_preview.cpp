#include "richtext/editor/win/wp_preview.h"

#include <algorithm>
#include <optional>

#include "richtext/editor/component_text.h"
#include "richtext/editor/preview_grid.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_custom_tool_ctrl.h"
#include "win/bitmap.h"
#include "win/canvas.h"
#include "win/metafile.h"
#include "win/timer.h"

namespace {

constexpr int kDefaultSize = 100;
constexpr int kFallbackZoom = 100;
constexpr int kPageNumberRight = 3;
constexpr int kPageNumberBottom = 2;
constexpr char kPageNumberFont[] = "Arial";
// The component's messages when painting had to fall back to less detail, and when it gave up.
constexpr int kFellBackString = 56543;
constexpr char kFellBack[] =
    "The page preview ran short of graphics memory and shows the page with less detail.";
constexpr int kGaveUpString = 56544;
constexpr char kGaveUp[] = "The page preview ran out of graphics memory and was closed.";

}  // namespace

TWPPreview::TWPPreview(TComponent* owner) : TWPCustomRtfEditClass(owner) {
  Timer_ = new TTimer(this);
  Timer_->SetEnabled(false);
  Timer_->SetInterval(kDefaultUpdateInterval);
  Timer_->SetOnTimer([this](TObject*) { AutoUpdateTick(); });
  SetBounds(Left(), Top(), kDefaultSize, kDefaultSize);
  SetParentColor(false);
  SetColor(clWindow);
}

TWPPreview::~TWPPreview() = default;

void TWPPreview::CreateParams(TCreateParams& params) {
  TWPCustomRtfEditClass::CreateParams(params);
  params.Style |= WS_CLIPSIBLINGS;
  if (BorderSingle_) params.Style |= WS_BORDER;
}

void TWPPreview::SetWPRichText(TWPCustomRtfEdit* value) {
  if (Editor_ == value) return;
  if (Editor_ != nullptr) Editor_->RemoveFreeNotification(this);
  Editor_ = value;
  if (Editor_ != nullptr) Editor_->FreeNotification(this);
  View_.PageCount = Editor_ != nullptr ? Editor_->GetPageCount() : 0;
  Invalidate();
}

void TWPPreview::SetWPToolBar(TWPCustomToolCtrl* value) {
  if (ToolBar_ == value) return;
  if (ToolBar_ != nullptr) ToolBar_->RemoveFreeNotification(this);
  ToolBar_ = value;
  if (ToolBar_ == nullptr) return;
  ToolBar_->FreeNotification(this);
  if (ComponentState & csDesigning) ToolBar_->UsePreviewIcons();
  UpdateToolBar();
}

void TWPPreview::SetPrintMode(TPrintPageMode value) {
  View_.PrintMode = value;
  RecalcZoom();
  Invalidate();
  UpdateToolBar();
}

void TWPPreview::SetZooming(int value) {
  View_.Zooming = value;
  RecalcZoom();
  Invalidate();
}

void TWPPreview::SetPageNumber(int value) {
  View_.PageCount = Editor_ != nullptr ? Editor_->GetPageCount() : 0;
  const int page = ClampPageNumber(value, View_.PageCount);
  const bool changed = page != View_.PageNumber;
  View_.PageNumber = page;
  UpdatePageButtons();
  Invalidate();
  if (changed && OnChangePagenumber) OnChangePagenumber(this);
}

void TWPPreview::SetColumns(int value) {
  Columns_ = std::max(value, 1);
  Invalidate();
}

void TWPPreview::SetRows(int value) {
  Rows_ = std::max(value, 1);
  Invalidate();
}

void TWPPreview::SetDrawGrid(bool value) {
  DrawGrid_ = value;
  Invalidate();
}

void TWPPreview::SetShowPagenumber(bool value) {
  ShowPagenumber_ = value;
  Invalidate();
}

bool TWPPreview::AutoUpdate() const {
  return Timer_->Enabled();
}

void TWPPreview::SetAutoUpdate(bool value) {
  if (value && AutoUpdateIntervall > 0) Timer_->SetInterval(static_cast<std::uint32_t>(AutoUpdateIntervall));
  Timer_->SetEnabled(value);
}

void TWPPreview::SetUseMetafileBuffer(bool value) {
  UseMetafileBuffer_ = value;
  Invalidate();
}

void TWPPreview::SetBorderSingle(bool value) {
  if (BorderSingle_ == value) return;
  BorderSingle_ = value;
  if (HandleAllocated()) RecreateWnd();
}

int TWPPreview::LastPage() const {
  return LastPageIndex(Editor_ != nullptr ? Editor_->GetPageCount() : 0);
}

void TWPPreview::RecalcZoom() {
  if (Editor_ == nullptr) return;
  // Without a canvas the engine only works out the zoom and the page's size in this window.
  TWPPrinterEngine& engine = Editor_->PrintParameter();
  engine.PaintPageOnCanvas(nullptr, ClientRect(), View_.Zooming, View_.PrintMode, 0);
  PaintedWidth_ = engine.PaintedWidth;
  PaintedHeight_ = engine.PaintedHeight;
  if (OnChangeOptions) OnChangeOptions(this);
  NoteZoomInUse(engine.PaintedZoom);
}

void TWPPreview::NoteZoomInUse(int zoom) {
  if (zoom == View_.ZoomInUse) return;
  View_.ZoomInUse = zoom;
  if (OnChangeCurrentZooming) OnChangeCurrentZooming(this);
}

void TWPPreview::Paint(TCustomCanvas& customCanvas) {
  auto* canvas = dynamic_cast<TCanvas*>(&customCanvas);
  if (canvas == nullptr || (ComponentState & csDesigning)) return;
  if (Editor_ != nullptr || OnDrawPage) PaintWithFallbacks(*canvas);
  if (DrawGrid_) PaintGrid(*canvas);
  if (ShowPagenumber_) PaintPageNumbers(*canvas);
  if (Editor_ != nullptr) NoteZoomInUse(Editor_->PrintParameter().PaintedZoom);
}

TWPPreviewGrid TWPPreview::Grid() const {
  return {Width(), Height(), Columns_, Rows_, View_.PageNumber};
}

void TWPPreview::PaintWithFallbacks(TCanvas& canvas) {
  TWPPaintAttempt attempt{UseMetafileBuffer_, View_.Zooming < 1 ? kFallbackZoom : View_.Zooming, false};
  const bool fitted = (View_.PrintMode & (ppmStretchWidth | ppmStretchHeight)) != 0;
  for (bool first = true;; first = false) {
    if (PaintCells(canvas, attempt.Metafile, fitted && first ? View_.Zooming : attempt.Zoom)) {
      if (!first) ReportProblem(ComponentText(kFellBackString, kFellBack));
      return;
    }
    const std::optional<TWPPaintAttempt> next = NextPaintAttempt(attempt);
    if (!next) break;
    attempt = *next;
  }
  // Nothing could be painted: the preview steps aside rather than fail every paint.
  SetVisible(false);
  SetWPRichText(nullptr);
  View_.Zooming = kFallbackZoom;
  ReportProblem(ComponentText(kGaveUpString, kGaveUp));
}

bool TWPPreview::PaintCells(TCanvas& canvas, bool metafile, int zoom) {
  const TWPPreviewGrid grid = Grid();
  for (int cell = 0; cell < grid.CellCount(); ++cell) {
    if (!PaintCell(canvas, grid.CellRect(cell), grid.PageOfCell(cell), metafile, zoom)) return false;
  }
  return true;
}

bool TWPPreview::PaintCell(TCanvas& canvas, const TRect& cell, int pageIndex, bool metafile, int zoom) {
  const TRect area{0, 0, cell.Width(), cell.Height()};
  if (area.IsEmpty()) return true;
  const auto paintPage = [&](TCanvas& buffer) {
    buffer.Brush.Color = Color();
    buffer.Brush.Style = bsSolid;
    buffer.FillRect(area);
    if (OnDrawPage) {
      buffer.Brush.Style = bsClear;
      buffer.Pen = TPen{};
      OnDrawPage(this, buffer, pageIndex, area);
    }
    if (Editor_ != nullptr) Editor_->PrintPageOnCanvas(buffer, area, zoom, View_.PrintMode, pageIndex);
  };
  if (metafile) {
    TMetafile buffer;
    buffer.SetWidth(area.Width());
    buffer.SetHeight(area.Height());
    {
      TMetafileCanvas recording(buffer, canvas.Handle());
      if (recording.Handle() == nullptr) return false;
      paintPage(recording);
    }
    if (buffer.Empty()) return false;
    buffer.Draw(canvas, cell);
    return true;
  }
  TBitmap buffer(area.Width(), area.Height());
  if (buffer.Empty()) return false;
  paintPage(buffer.Canvas());
  canvas.CopyRect(cell, buffer.Canvas(), area);
  return true;
}

void TWPPreview::PaintGrid(TCanvas& canvas) {
  const TWPPreviewGrid grid = Grid();
  canvas.Pen = TPen{};
  for (const auto& [offset, color] : {std::pair{1, clWhite}, std::pair{0, clBtnShadow}}) {
    canvas.Pen.Color = color;
    for (int r = 1; r < grid.RowCount(); ++r) {
      canvas.MoveTo(0, offset + r * grid.CellHeight());
      canvas.LineTo(Width(), offset + r * grid.CellHeight());
    }
    for (int c = 1; c < grid.ColumnCount(); ++c) {
      canvas.MoveTo(offset + c * grid.CellWidth(), 0);
      canvas.LineTo(offset + c * grid.CellWidth(), Height());
    }
  }
}

void TWPPreview::PaintPageNumbers(TCanvas& canvas) {
  const TWPPreviewGrid grid = Grid();
  canvas.Font.SetName(kPageNumberFont);
  canvas.Font.SetHeight(grid.PageNumberFontHeight());
  canvas.Font.SetStyle({});
  canvas.Brush.Style = bsClear;
  const int letterHeight = canvas.TextHeight("A");
  for (int cell = 0; cell < grid.CellCount(); ++cell) {
    const TRect rect = grid.CellRect(cell);
    const std::string number = std::to_string(grid.PageOfCell(cell) + 1);
    const int x = rect.Right - canvas.TextWidth(number) - kPageNumberRight;
    const int y = rect.Bottom - letterHeight - kPageNumberBottom;
    // White first, black a pixel to the right: readable on the page and on the background.
    canvas.Font.SetColor(clWhite);
    canvas.TextOut(x, y, number);
    canvas.Font.SetColor(clBlack);
    canvas.TextOut(x + 1, y, number);
  }
}

void TWPPreview::ReportProblem(const std::string& message) {
  if (OnPaintProblem) OnPaintProblem(this, message);
}

void TWPPreview::ToolbarCommand(TObject*, TWpSelNr& Typ, const std::string&, int group, int number, int) {
  View_.PageCount = Editor_ != nullptr ? Editor_->GetPageCount() : 0;
  const int page = View_.PageNumber;
  switch (PreviewToolbarCommand(View_, Typ, group, number)) {
    case TWPPreviewAction::Print:
      if (ToolBar_ != nullptr) ToolBar_->SetButtonUp(0, group, number);
      if (Editor_ != nullptr) Editor_->Print();
      break;
    case TWPPreviewAction::PrinterSetup:
      if (ToolBar_ != nullptr) ToolBar_->SetButtonUp(0, group, number);
      if (Editor_ != nullptr) Editor_->PrinterSetup();
      break;
    case TWPPreviewAction::Close:
      if (ToolBar_ != nullptr) ToolBar_->SetButtonUp(0, group, number);
      if (OnClose) OnClose(this);
      break;
    case TWPPreviewAction::ModeChanged:
      SetPrintMode(View_.PrintMode);
      break;
    case TWPPreviewAction::ZoomChanged:
      if (ToolBar_ != nullptr) ToolBar_->SetButtonUp(0, group, number);
      SetZooming(View_.Zooming);
      break;
    case TWPPreviewAction::PageChanged: {
      if (ToolBar_ != nullptr) ToolBar_->SetButtonUp(0, group, number);
      const int to = View_.PageNumber;
      View_.PageNumber = page;
      SetPageNumber(to);
      break;
    }
    case TWPPreviewAction::Unchanged:
      if (ToolBar_ != nullptr) ToolBar_->SetButtonUp(0, group, number);
      break;
    case TWPPreviewAction::None:
      break;
  }
}

void TWPPreview::UpdateToolBar() {
  if (ToolBar_ == nullptr) return;
  ToolBar_->DoRTFEditChanged(this);
  const TWPPreviewButtons buttons = PreviewButtons(View_);
  const auto press = [this](int number, bool down) {
    if (down) {
      ToolBar_->SetButtonDown(0, ToolGroup::ViewPrint, number);
    } else {
      ToolBar_->SetButtonUp(0, ToolGroup::ViewPrint, number);
    }
  };
  press(PreviewButton::FitWidth, buttons.FitWidthDown);
  press(PreviewButton::FitHeight, buttons.FitHeightDown);
  ToolBar_->SetButtonsEnabled(0, ToolGroup::ViewPrint, buttons.ZoomEnabled, PreviewButton::ZoomIn);
  ToolBar_->SetButtonsEnabled(0, ToolGroup::ViewPrint, buttons.ZoomEnabled, PreviewButton::ZoomOut);
  SetPageNumber(View_.PageNumber);
}

void TWPPreview::UpdatePageButtons() {
  if (ToolBar_ == nullptr) return;
  const TWPPreviewButtons buttons = PreviewButtons(View_);
  ToolBar_->SetButtonsEnabled(0, ToolGroup::ViewPrint, buttons.NextPageEnabled, PreviewButton::NextPage);
  ToolBar_->SetButtonsEnabled(0, ToolGroup::ViewPrint, buttons.PriorPageEnabled, PreviewButton::PriorPage);
}

void TWPPreview::AutoUpdateTick() {
  if (AutoUpdateIntervall <= 0) {
    AutoUpdateIntervall = 0;
    SetAutoUpdate(false);
    return;
  }
  Timer_->SetInterval(static_cast<std::uint32_t>(AutoUpdateIntervall));
  if (Editor_ == nullptr || !Editor_->ChangePending) return;
  Editor_->ChangePending = false;
  View_.PageCount = Editor_->GetPageCount();
  Invalidate();
}

bool TWPPreview::SaveTextToStream(TStream& Stream) {
  return Editor_ != nullptr && Editor_->SaveTextToStream(Stream);
}

void TWPPreview::BoundsChanged() {
  TWPCustomRtfEditClass::BoundsChanged();
  // The page is painted to the window's size: all of it changes, not only the part uncovered.
  Invalidate();
  if (OnResize) OnResize(this);
}

void TWPPreview::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TWPCustomRtfEditClass::MouseUp(button, shift, x, y);
  if (OnClickPage) OnClickPage(this, Grid().PageAt(x, y));
}

void TWPPreview::Notification(TComponent* component, TOperation operation) {
  TWPCustomRtfEditClass::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == Editor_) Editor_ = nullptr;
  if (component == ToolBar_) ToolBar_ = nullptr;
}
