#pragma once

#include "win/form.h"

class TLabel;
class TPanel;
class TScrollBox;
class TShape;
class TTimer;
class TWPPreview;
class TWPToolBar;

// The print preview window: a tool bar of the page, zoom and print buttons over the preview in a
// scroll box, and a status line with the zoom and the page number. Page Down, Page Up, Home and
// End step through the pages wherever the focus is, and Escape closes it as it closes every other
// window of the program. A fitted page fills the box; a page at a zoom
// keeps its size, centred while it is smaller than the box, with scroll bars.
class TWPPreviewForm : public TForm {
 public:
  static constexpr char kCaption[] = "Print-Preview";
  static constexpr int kWidth = 319;
  static constexpr int kHeight = 426;

  explicit TWPPreviewForm(TComponent* owner);

  TWPToolBar* WPToolBar1;
  TScrollBox* ScrollBox1;
  TWPPreview* WPPreview1;
  TPanel* Panel1;
  TLabel* ZoomLabel;
  TLabel* PageLabel;
  TShape* PageSymbol;
  TTimer* Timer1;
  // Opened fitted to the whole page, else at 100 per cent.
  bool FullPage = true;

 private:
  void Shown();
  void Activated();
  void OptionsChanged();
  void ZoomChanged();
  void ScrollBoxResized();
  // The scroll box's client area at the size it has been given.
  TRect ScrollBoxClient();
  void PageChanged();
  void KeyDown(unsigned short& key);
  TWPPreviewFit Fit() const;
};
