#pragma once

#include <functional>
#include <memory>
#include <string>

#include "richtext/editor/preview_commands.h"
#include "richtext/editor/preview_grid.h"
#include "richtext/editor/win/wp_custom_rtf_edit_class.h"

class TBitmap;
class TCanvas;
class TMetafile;
class TTimer;
class TWPCustomRtfEdit;
class TWPCustomToolCtrl;

using TOnClickPageEvent = std::function<void(TObject* Sender, int Pagenumber)>;
using TOnDrawPageEvent =
    std::function<void(TObject* Sender, TCanvas& toCanvas, int Index, const TRect& Rect)>;
// Painting ran out of graphics resources: `message` says what the preview did about it.
using TWPPreviewProblemEvent = std::function<void(TObject* Sender, const std::string& message)>;

// A window that shows an editor's pages as they will print, in a grid of Columns x Rows cells from
// PageNumber on, each painted by the editor's print engine into an off-screen buffer of one cell
// and copied to its place. Bound to a tool bar, it answers the tool bar's page, zoom and print
// buttons and keeps their states. It holds no text of its own: the editor is only watched, and
// forgotten when it goes.
class TWPPreview : public TWPCustomRtfEditClass {
 public:
  static constexpr TPrintPageMode kDefaultPrintMode = ppmUseBorders | ppmPrintFrame | ppmStretchWidth |
                                                      ppmStretchHeight | ppmIgnoreSelection |
                                                      ppmDrawSmallAsBlock;
  static constexpr int kDefaultUpdateInterval = 1000;

  explicit TWPPreview(TComponent* owner);
  ~TWPPreview() override;

  TWPCustomRtfEdit* WPRichText() const { return Editor_; }
  void SetWPRichText(TWPCustomRtfEdit* value);
  TWPCustomToolCtrl* WPToolBar() const { return ToolBar_; }
  void SetWPToolBar(TWPCustomToolCtrl* value);
  TPrintPageMode PrintMode() const { return View_.PrintMode; }
  void SetPrintMode(TPrintPageMode value);
  int Zooming() const { return View_.Zooming; }
  void SetZooming(int value);
  int PageNumber() const { return View_.PageNumber; }
  void SetPageNumber(int value);
  int Columns() const { return Columns_; }
  void SetColumns(int value);
  int Rows() const { return Rows_; }
  void SetRows(int value);
  bool DrawGrid() const { return DrawGrid_; }
  void SetDrawGrid(bool value);
  bool ShowPagenumber() const { return ShowPagenumber_; }
  void SetShowPagenumber(bool value);
  bool AutoUpdate() const;
  void SetAutoUpdate(bool value);
  int AutoUpdateIntervall = kDefaultUpdateInterval;
  bool UseMetafileBuffer() const { return UseMetafileBuffer_; }
  void SetUseMetafileBuffer(bool value);
  bool BorderSingle() const { return BorderSingle_; }
  void SetBorderSingle(bool value);

  // The zoom the last painting used and the painted page's size in pixels at it.
  int CurrentZoom() const { return View_.ZoomInUse; }
  int PaintedWidth() const { return PaintedWidth_; }
  int PaintedHeight() const { return PaintedHeight_; }
  // The editor's last page index, 0 without an editor or pages.
  int LastPage() const;

  TNotifyEvent OnChangeOptions;
  TNotifyEvent OnChangePagenumber;
  TNotifyEvent OnChangeCurrentZooming;
  TOnClickPageEvent OnClickPage;
  TOnDrawPageEvent OnDrawPage;
  TNotifyEvent OnClose;
  TNotifyEvent OnResize;
  TWPPreviewProblemEvent OnPaintProblem;

  // Binds the tool bar and shows the fit, zoom and page buttons as the view stands.
  void UpdateToolBar();
  // Asks the editor for the zoom and page size the mode and zoom give in this window.
  void RecalcZoom();

  void EnterFromBox(bool, int, char) override {}
  void FlowTextOut(bool, TStream&) override {}
  void ToolbarCommand(TObject* Sender, TWpSelNr& Typ, const std::string& name, int group, int number,
                      int index) override;
  void ToolbarSelection(TObject*, TWpSelNr&, const std::string&, int) override {}
  bool SaveTextToStream(TStream& Stream) override;
  void AdjustToWindowSize() override {}
  void Activate() override { UpdateToolBar(); }

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint(TCustomCanvas& canvas) override;
  void BoundsChanged() override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TWPPreviewGrid Grid() const;
  // Paints every cell's page; false when a buffer could not be made.
  bool PaintCells(TCanvas& canvas, bool metafile, int zoom);
  // Paints one cell's page into the buffer and the buffer onto the canvas; false when the buffer
  // could not be made.
  bool PaintCell(TCanvas& canvas, const TRect& cell, int pageIndex, bool metafile, int zoom);
  void PaintGrid(TCanvas& canvas);
  void PaintPageNumbers(TCanvas& canvas);
  // Tries the other buffer and smaller zooms; with nothing left the preview hides and lets the
  // editor go. Tells the user either way.
  void PaintWithFallbacks(TCanvas& canvas);
  void ReportProblem(const std::string& message);
  void NoteZoomInUse(int zoom);
  void UpdatePageButtons();
  void AutoUpdateTick();

  TWPCustomRtfEdit* Editor_ = nullptr;
  TWPCustomToolCtrl* ToolBar_ = nullptr;
  TWPPreviewView View_{kDefaultPrintMode, 0, 100, 0, 0};
  int Columns_ = 1;
  int Rows_ = 1;
  bool DrawGrid_ = true;
  bool ShowPagenumber_ = false;
  bool UseMetafileBuffer_ = false;
  bool BorderSingle_ = false;
  int PaintedWidth_ = 0;
  int PaintedHeight_ = 0;
  TTimer* Timer_ = nullptr;  // owned as a child component
};
