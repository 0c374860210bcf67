#include "richtext/editor/win/wpt_color_selector.h"

#include "richtext/editor/color_selector_grid.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "win/canvas.h"

TWPTColorSelector::TWPTColorSelector(TComponent* owner, TWPCustomRtfEdit& editor)
    : TForm(owner), Editor_(editor) {
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  KeyPreview = true;
  SetClientSize(ColorSelectorGrid::kClientSize.cx, ColorSelectorGrid::kClientSize.cy);
  Shape1 = new TShape(this);
  Shape1->SetParent(this);
  Shape1->SetAlign(alClient);
  Shape1->Brush().Color = clBtnFace;
  Shape1->Pen().Color = clBtnFace;
  PaintBox1 = new TPaintBox(this);
  PaintBox1->SetParent(this);
  // Over the cells only, so the box stays inside the window.
  PaintBox1->SetBounds(ColorSelectorGrid::kOrigin.X, ColorSelectorGrid::kOrigin.Y,
                       ColorSelectorGrid::kColumns * ColorSelectorGrid::kCellSize,
                       ColorSelectorGrid::kRows * ColorSelectorGrid::kCellSize);
  PaintBox1->OnPaint = [this](TObject*) { PaintCells(); };
}

void TWPTColorSelector::DoShow() {
  TForm::DoShow();
  SetCapture(Handle());
}

LRESULT TWPTColorSelector::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const std::optional<int> selection =
          ColorSelectorGrid::SelectionAt(static_cast<short>(LOWORD(lParam)),
                                         static_cast<short>(HIWORD(lParam)), {ClientWidth(), ClientHeight()});
      if (selection && *selection != Selected_) {
        Selected_ = *selection;
        PaintBox1->Invalidate();
      }
      return 0;
    }
    case WM_LBUTTONUP:
      ReleaseCapture();
      SetModalResult(ColorSelectorGrid::ChoiceOnRelease(Selected_) == ColorSelectorGrid::kNoChoice ? mrCancel
                                                                                                   : mrOk);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        ReleaseCapture();
        SetModalResult(mrCancel);
        return 0;
      }
      break;
    default:
      break;
  }
  return TForm::WndProc(message, wParam, lParam);
}

void TWPTColorSelector::PaintCells() {
  TCanvas& canvas = PaintBox1->Canvas();
  for (int i = 0; i < ColorSelectorGrid::kCells; ++i) {
    TRect cell = ColorSelectorGrid::CellRect(i);
    cell.Offset(-ColorSelectorGrid::kOrigin.X, -ColorSelectorGrid::kOrigin.Y);
    const bool selected = i == Selected_;
    Frame3D(canvas, cell, Color(), Color(), 1);
    Frame3D(canvas, cell, selected ? clBlue : clBtnShadow, selected ? clBlue : clBtnShadow, 1);
    Frame3D(canvas, cell, selected ? clWhite : Color(), selected ? clWhite : Color(), 1);
    canvas.Brush.Color = Editor_.GetColorTableEntry(i);
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(cell);
  }
}

void ShowColorSelector(TComponent* owner, TControl& button, TWPCustomRtfEdit* editor, int& index) {
  if (editor == nullptr) return;
  TWPTColorSelector selector(owner, *editor);
  const TPoint place = button.ClientToScreen({0, button.Height()});
  selector.SetBounds(place.X, place.Y, selector.Width(), selector.Height());
  index = selector.ShowModal() == mrOk ? selector.Selected() : ColorSelectorGrid::kNoChoice;
}
