#include "richtext/editor/win/wp_preview_form.h"

#include <algorithm>
#include <string>

#include "base/win/windows_api.h"
#include "richtext/editor/preview_commands.h"
#include "richtext/editor/preview_grid.h"
#include "richtext/editor/tool_bar_buttons.h"
#include "richtext/editor/win/wp_preview.h"
#include "richtext/editor/win/wp_tool_bar.h"
#include "win/label.h"
#include "win/panel.h"
#include "win/scroll_box.h"
#include "win/shape.h"
#include "win/timer.h"

namespace {

constexpr int kToolBarHeight = 26;
constexpr int kToolBarGroupGap = 4;
constexpr int kStatusHeight = 20;
constexpr TRect kPreviewBounds{0, 2, 301, 343};
constexpr TRect kZoomLabelPlace{8, 5, 100, 18};
constexpr TRect kPageLabelPlace{134, 5, 200, 18};
// A sheet of paper beside the page number.
constexpr TRect kPageSymbolPlace{116, 3, 126, 17};
constexpr unsigned kIdleTimerInterval = 100;
constexpr TwpTbIcons2 kPreviewActions = SelExit | SelPrint | SelPrintSetup | SelFitWidth | SelFitHeight |
                                        SelZoomIn | SelZoomOut | SelNextPage | SelPriorPage;
constexpr TPrintPageMode kPreviewMode =
    ppmUseBorders | ppmPrintFrame | ppmStretchWidth | ppmStretchHeight | ppmIgnoreSelection | ppmUseEvents;
constexpr TPrintPageMode kStretch = ppmStretchWidth | ppmStretchHeight;
constexpr char kHints[][2][32] = {
    {"WPI_Exit", "close preview"},
    {"WPI_Print", "Print"},
    {"WPI_PrintSetup", "setup printer"},
    {"WPI_PriorPage", "show prior page"},
    {"WPI_NextPage", "show next page"},
    {"WPI_ZoomIn", "increase zoom"},
    {"WPI_ZoomOut", "decrease zoom"},
    {"WPI_FitWidth", "fit output to window"},
    {"WPI_FitHeight", "fit output to window"},
};

}  // namespace

TWPPreviewForm::TWPPreviewForm(TComponent* owner)
    : TForm(owner),
      WPToolBar1(new TWPToolBar(this)),
      ScrollBox1(new TScrollBox(this)),
      WPPreview1(new TWPPreview(this)),
      Panel1(new TPanel(this)),
      ZoomLabel(new TLabel(this)),
      PageLabel(new TLabel(this)),
      PageSymbol(new TShape(this)),
      Timer1(new TTimer(this)) {
  SetCaption(kCaption);
  Position = poDefault;
  KeyPreview = true;
  SetBounds(Left(), Top(), kWidth, kHeight);

  WPToolBar1->SetParent(this);
  WPToolBar1->SetAlign(alTop);
  WPToolBar1->SetBounds(0, 0, kWidth, kToolBarHeight);
  WPToolBar1->SetKeepGroupsTogether(true);
  WPToolBar1->SetWidthBetweenGroups(kToolBarGroupGap);
  WPToolBar1->SetFontChoice(fsPrinterFonts);
  WPToolBar1->SetTrueTypeOnly(false);
  WPToolBar1->FlatButtons = true;
  WPToolBar1->Setsel_ListBoxes(0);
  WPToolBar1->Setsel_StatusIcons(0);
  WPToolBar1->Setsel_DatabaseIcons(0);
  WPToolBar1->Setsel_EditIcons(0);
  WPToolBar1->Setsel_TableIcons(0);
  WPToolBar1->Setsel_OutlineIcons(0);
  WPToolBar1->Setsel_ActionIcons(kPreviewActions);
  TStrings& hints = WPToolBar1->Hints();
  hints.Clear();
  for (const auto& [key, text] : kHints) hints.Add(std::string(key) + "=" + text);

  Panel1->SetParent(this);
  Panel1->SetAlign(alBottom);
  Panel1->SetBounds(0, 0, kWidth, kStatusHeight);
  ZoomLabel->SetParent(Panel1);
  ZoomLabel->SetBoundsRect(kZoomLabelPlace);
  ZoomLabel->SetCaption("100%");
  PageSymbol->SetParent(Panel1);
  PageSymbol->SetBoundsRect(kPageSymbolPlace);
  PageSymbol->Brush().Color = clWhite;
  PageSymbol->Pen().Color = clBlack;
  PageLabel->SetParent(Panel1);
  PageLabel->SetBoundsRect(kPageLabelPlace);
  PageLabel->SetCaption("1");

  ScrollBox1->SetParent(this);
  ScrollBox1->SetAlign(alClient);
  WPPreview1->SetParent(ScrollBox1);
  WPPreview1->SetBoundsRect(kPreviewBounds);
  WPPreview1->SetWPToolBar(WPToolBar1);
  WPPreview1->SetPrintMode(kPreviewMode);
  WPPreview1->SetBorderSingle(true);
  WPPreview1->AutoUpdateIntervall = TWPPreview::kDefaultUpdateInterval;
  WPPreview1->SetAutoUpdate(true);
  WPPreview1->SetDrawGrid(false);

  Timer1->SetEnabled(false);
  Timer1->SetInterval(kIdleTimerInterval);

  OnShow = [this](TObject*) { Shown(); };
  OnActivate = [this](TObject*) { Activated(); };
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) { KeyDown(key); };
  WPPreview1->OnChangeOptions = [this](TObject*) { OptionsChanged(); };
  WPPreview1->OnChangeCurrentZooming = [this](TObject*) { ZoomChanged(); };
  WPPreview1->OnChangePagenumber = [this](TObject*) { PageChanged(); };
  WPPreview1->OnClose = [this](TObject*) { Close(); };
  ScrollBox1->OnResize = [this](TObject*) { ScrollBoxResized(); };
}

TWPPreviewFit TWPPreviewForm::Fit() const {
  const TPrintPageMode mode = WPPreview1->PrintMode();
  if (mode & ppmStretchHeight) return TWPPreviewFit::Page;
  return (mode & ppmStretchWidth) ? TWPPreviewFit::Width : TWPPreviewFit::Zoom;
}

void TWPPreviewForm::Shown() {
  if (FullPage) {
    WPToolBar1->SetButtonUp(0, ToolGroup::ViewPrint, PreviewButton::FitWidth);
    WPToolBar1->SetButtonDown(0, ToolGroup::ViewPrint, PreviewButton::FitHeight);
    WPPreview1->SetPrintMode(WPPreview1->PrintMode() | kStretch);
  } else {
    WPToolBar1->SetButtonUp(0, ToolGroup::ViewPrint, PreviewButton::FitWidth);
    WPToolBar1->SetButtonUp(0, ToolGroup::ViewPrint, PreviewButton::FitHeight);
    WPPreview1->SetPrintMode(WPPreview1->PrintMode() & ~kStretch);
  }
}

void TWPPreviewForm::Activated() {
  WPPreview1->UpdateToolBar();
  OptionsChanged();
  WPPreview1->Invalidate();
}

void TWPPreviewForm::OptionsChanged() {
  const TWPPreviewFit fit = Fit();
  ScrollBox1->HorzScrollBar().SetPosition(0);
  ScrollBox1->VertScrollBar().SetPosition(0);
  // A page fitted to the width is scrolled down its length.
  ScrollBox1->HorzScrollBar().SetVisible(fit == TWPPreviewFit::Zoom);
  ScrollBox1->VertScrollBar().SetVisible(fit != TWPPreviewFit::Page);
  WPPreview1->SetBorderSingle(fit == TWPPreviewFit::Zoom);
  ScrollBoxResized();
}

void TWPPreviewForm::ZoomChanged() {
  ZoomLabel->SetCaption(std::to_string(WPPreview1->CurrentZoom()) + "%");
  ScrollBoxResized();
}

TRect TWPPreviewForm::ScrollBoxClient() {
  const TRect client = ScrollBox1->ClientRect();
  if (!ScrollBox1->HandleAllocated()) return client;
  // The box tells of a new size before its window has it: the window's frame and bars, which keep
  // their size, are taken from the size the box has now.
  RECT window{};
  GetWindowRect(ScrollBox1->Handle(), &window);
  const int frameWidth = (window.right - window.left) - client.Width();
  const int frameHeight = (window.bottom - window.top) - client.Height();
  return {0, 0, std::max(ScrollBox1->Width() - frameWidth, 0),
          std::max(ScrollBox1->Height() - frameHeight, 0)};
}

void TWPPreviewForm::ScrollBoxResized() {
  const TRect client = ScrollBoxClient();
  const TWPPreviewPlacement place = PlacePreview(Fit(), client.Width(), client.Height(),
                                                 WPPreview1->PaintedWidth(), WPPreview1->PaintedHeight());
  WPPreview1->SetBoundsRect(place.Bounds);
  ScrollBox1->UpdateScrollBars();
}

void TWPPreviewForm::PageChanged() {
  PageLabel->SetCaption(std::to_string(WPPreview1->PageNumber() + 1));
}

void TWPPreviewForm::KeyDown(unsigned short& key) {
  switch (key) {
    case VK_NEXT:
      WPPreview1->SetPageNumber(WPPreview1->PageNumber() + 1);
      break;
    case VK_PRIOR:
      WPPreview1->SetPageNumber(WPPreview1->PageNumber() - 1);
      break;
    case VK_HOME:
      WPPreview1->SetPageNumber(0);
      break;
    case VK_END:
      WPPreview1->SetPageNumber(WPPreview1->LastPage());
      break;
    case VK_ESCAPE:
      Close();
      break;
    default:
      return;
  }
  key = 0;
}
