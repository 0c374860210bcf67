#include "richtext/editor/win/wp_table_select.h"

#include "richtext/editor/win/format_lock_scope.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_table_insertion.h"
#include "win/canvas.h"
#include "win/screen.h"

namespace {

constexpr int kTableSelectButtonSize = 25;
constexpr const char* kTableSelectCaption = "New table";
constexpr const char* kTableSelectFontName = "MS Sans Serif";

int TableCellSizeOf(const TFont& font) {
  HDC dc = GetDC(nullptr);
  int height = 0;
  {
    TCanvas canvas(dc);
    canvas.Font = font;
    height = canvas.TextHeight("A");
  }
  ReleaseDC(nullptr, dc);
  return height;
}

TWPSpeedButton* MakeTableSelectButton(TPanel* parent, int left, int top, const char* glyph) {
  auto* button = new TWPSpeedButton(parent->Owner());
  button->SetParent(parent);
  button->SetBounds(left, top, kTableSelectButtonSize, kTableSelectButtonSize);
  button->Flat = true;
  button->LoadGlyph(glyph);
  return button;
}

}  // namespace

TWPTableSelect::TWPTableSelect(TComponent* owner) : TForm(owner), Grid_(1) {
  SetCaption(kTableSelectCaption);
  SetBorderStyle(bsNone);
  Font().SetName(kTableSelectFontName);
  SetClientSize(149, 119);

  Status = new TPanel(this);
  Status->SetParent(this);
  Status->SetAlign(alBottom);
  Status->SetHeight(21);
  Status->SetBevelInner(bvLowered);

  Panel1 = new TPanel(this);
  Panel1->SetParent(this);
  Panel1->SetAlign(alLeft);
  Panel1->SetWidth(31);
  ShowBord = MakeTableSelectButton(Panel1, 2, 2, "WPTS_BORDERS");
  ShowBord->SetGroupIndex(1);
  ShowBord->AllowAllUp = true;
  ShowBord->SetDown(true);
  SpeedButton2 = MakeTableSelectButton(Panel1, 3, 29, "WPTS_CANCEL");
  SpeedButton2->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
  OKButton = MakeTableSelectButton(Panel1, 3, 57, "WPTS_OK");
  OKButton->SetEnabled(false);
  OKButton->OnClick = [this](TObject*) { SetModalResult(mrOk); };

  Panel2 = new TPanel(this);
  Panel2->SetParent(this);
  Panel2->SetAlign(alClient);
  Panel2->SetBevelOuter(bvNone);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->SetParent(Panel2);
  PaintBox1->SetAlign(alClient);
  PaintBox1->OnPaint = [this](TObject*) { PaintGrid(); };
  PaintBox1->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbLeft) return;
    MouseHeld_ = true;
    GridMouse(x, y);
  };
  PaintBox1->OnMouseMove = [this](TObject*, TShiftState, int x, int y) {
    if (MouseHeld_) GridMouse(x, y);
  };
  PaintBox1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { MouseHeld_ = false; };
  PaintBox1->OnDblClick = [this](TObject*) { SetModalResult(Grid_.CanConfirm() ? mrOk : mrCancel); };
  // The cells are as high as a capital in the grid's font, and as wide.
  Grid_ = TTableSizeGrid(TableCellSizeOf(PaintBox1->Font()));
  Status->SetCaption(Grid_.StatusText());
}

void TWPTableSelect::GridMouse(int x, int y) {
  if (!Grid_.SetFromPoint(x, y)) return;
  const TRect screen = Screen.MonitorFromWindow(Handle()).WorkareaRect;
  const TSize growth = Grid_.Growth(PaintBox1->Width(), PaintBox1->Height(), BoundsRect(), screen);
  if (growth.cx != 0 || growth.cy != 0) SetBounds(Left(), Top(), Width() + growth.cx, Height() + growth.cy);
  OKButton->SetEnabled(Grid_.CanConfirm());
  Status->SetCaption(Grid_.StatusText());
  PaintBox1->Invalidate();
}

void TWPTableSelect::PaintGrid() {
  TCanvas& canvas = PaintBox1->Canvas();
  const int h = Grid_.CellSize();
  canvas.Brush.Color = clHighlight;
  canvas.FillRect(Grid_.ChosenArea());
  canvas.Brush.Color = clBtnShadow;
  for (int x = h; x < PaintBox1->Width(); x += h) canvas.FillRect({x, 0, x + 1, PaintBox1->Height()});
  for (int y = h; y < PaintBox1->Height(); y += h) canvas.FillRect({0, y, PaintBox1->Width(), y + 1});
}

void ShowTableSelect(TComponent* owner, TControl* anchor, TWPCustomRtfEdit* editor) {
  if (editor == nullptr) return;
  TWPTableSelect form(owner);
  TPoint place;
  if (anchor != nullptr) {
    place = anchor->ClientToScreen({0, anchor->Height()});
  } else {
    POINT mouse{};
    GetCursorPos(&mouse);
    place = {mouse.x, mouse.y};
  }
  const TRect screen = Screen.MonitorFromPoint(place).WorkareaRect;
  place = PlacePopupOnScreen(place, {form.Width(), form.Height()}, screen);
  form.SetBounds(place.X, place.Y, form.Width(), form.Height());
  if (form.ShowModal() != mrOk) return;
  const TParagraph* caretPar = editor->Document().Cursor.Par;
  if (caretPar != nullptr && ParagraphLength(caretPar) > 0) editor->InsertPChar("\r");
  TFormatLockScope lock(*editor);
  editor->InsertPChar("\r");
  editor->CursorPriorChar();
  InsertTable(*editor, form.Columns(), form.Rows(), form.WithBorders());
  lock.Unlock();
}
