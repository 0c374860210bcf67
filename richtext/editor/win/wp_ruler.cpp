#include "richtext/editor/win/wp_ruler.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "richtext/editing/paragraph_changes.h"
#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/ruler_tabs.h"
#include "richtext/editor/win/indent_marker.h"
#include "richtext/editor/win/new_tab_kind.h"
#include "richtext/editor/win/ruler_line.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/model/par_object_table.h"

namespace {

constexpr int kMarkerOverhang = 6;  // the indent markers reach this far below the scale band

}  // namespace

TWPRuler::TWPRuler(TComponent* owner) : TWPCustomRuler(owner) {
  FirstMarker = new TIndentMarker(*this, rmFirstIndent);
  LeftMarker = new TIndentMarker(*this, rmLeftIndent);
  RightMarker = new TIndentMarker(*this, rmRightIndent);
  RightBorderMarker = new TBorderMarker(*this, rmRightRowOffset);
  LeftBorderMarker = new TBorderMarker(*this, rmLeftRowOffset);
  TabKindSelector = new TNewTabkind(*this);
  Font().SetSize(kFontSize);
  SetBounds(0, 0, kDefaultWidth, kDefaultHeight);
  Recalc();
}

// ---- what the editor tells ----

void TWPRuler::ShowIndents(int First, int Left, int Right, int TableKey) {
  LeftMarker->SetValue(Left);
  FirstMarker->SetValue(First);
  RightMarker->SetValue(Right);
  const std::optional<TTableDef> row =
      TableKey != 0 && RtfText != nullptr ? FindTableDef(*RtfText, TableKey) : std::nullopt;
  const bool inTable = row.has_value();
  if (inTable) {
    RightBorderMarker->SetValue(row->Right);
    LeftBorderMarker->SetValue(row->Left);
  }
  RightBorderMarker->SetVisible(inTable);
  LeftBorderMarker->SetVisible(inTable);
}

void TWPRuler::SetXOffset(int X) {
  if (X == XOffset_) return;
  XOffset_ = std::clamp(X, -kMaxXOffset, kMaxXOffset);
  UpdateMarkers();
  Invalidate();
}

void TWPRuler::Recalc() {
  SnapInterval = ::SnapInterval(Resolution(), Units());
  UpdateMarkers();
}

void TWPRuler::Resized() {
  if ((ComponentState & csDesigning) || PageWidth == 0) {
    // An eight-inch page until an editor tells better.
    PageLeft = 4;
    PageWidth = 8 * Resolution();
    TextLeft = 0;
    TextWidth = PageWidth;
  }
  MarkerBase = Height() - InnerBorder();
  if (TabKindSelector != nullptr) TabKindSelector->SetBounds(0, 1, MarkerBase + 1, MarkerBase + 1);
  UpdateMarkers();
}

void TWPRuler::UpdateMarkers() {
  // The markers are made in the constructor, after the panel has been sized.
  if (TabKindSelector == nullptr) return;
  for (TIndentMarker* marker : {FirstMarker, LeftMarker, RightMarker}) marker->UpdatePosition();
  for (TBorderMarker* marker : {RightBorderMarker, LeftBorderMarker}) marker->UpdatePosition();
}

// ---- properties ----

void TWPRuler::SetOptions(TWPRulerOptions value) {
  if (value == Options_) return;
  Options_ = value;
  TabKindSelector->SetVisible((value & wrShowTabSelector) != 0);
  for (TIndentMarker* marker : {FirstMarker, LeftMarker, RightMarker})
    marker->SetVisible((value & wrHideIndentMarker) == 0);
  UpdateMarkers();
  Invalidate();
}

void TWPRuler::SetColorTabStop(TColor value) {
  ChangeColor(ColorTabStop_, value);
}

TColor TWPRuler::ColorMarker() const {
  return LeftMarker->Color();
}

void TWPRuler::SetColorMarker(TColor value) {
  for (TIndentMarker* marker : {FirstMarker, LeftMarker, RightMarker}) marker->SetColor(value);
}

int TWPRuler::MarkerWidth() const {
  return LeftMarker->Width();
}

void TWPRuler::SetMarkerWidth(int value) {
  for (TIndentMarker* marker : {FirstMarker, LeftMarker, RightMarker}) marker->SetWidth(value);
  UpdateMarkers();
}

TRulerFrame TWPRuler::Frame() const {
  return {PageLeft,   PageWidth, TextLeft,
          TextWidth,  XOffset_,  Resolution(),
          MarkerBase, Width(),   (Options_ & wpKeepMarksVisible) != 0};
}

TIndentValues TWPRuler::Values() const {
  // The markers are made one after another; a value asked for before they all exist is 0.
  const auto value = [](const TIndentMarker* marker) { return marker != nullptr ? marker->Value : 0; };
  return {value(FirstMarker), value(LeftMarker), value(RightMarker), value(RightBorderMarker),
          value(LeftBorderMarker)};
}

void TWPRuler::ShowValues(const TIndentValues& values) {
  FirstMarker->Value = values.First;
  LeftMarker->Value = values.Left;
  RightMarker->Value = values.Right;
  RightBorderMarker->Value = values.RightRow;
  LeftBorderMarker->Value = values.LeftRow;
  UpdateMarkers();
}

// ---- dragging ----

void TWPRuler::BeginDrag(TIndentMarker& marker, TShiftState shift, int y, int screenX) {
  marker.Down = true;
  marker.LastX = screenX;
  PressValues_ = Values();
  if (marker.Kind == rmLeftIndent) {
    marker.MoveBoth = y >= marker.Height() - marker.Width() / 2 || (shift & ssShift) != 0;
    FirstMarker->Invalidate();
  }
  marker.Invalidate();
  ShowGuideAt(&marker);
}

void TWPRuler::DragTo(TIndentMarker& marker, int screenX) {
  // The mouse was taken away without a word to the ruler: the drag is over.
  if (!HandleAllocated() || GetCapture() != Handle_) {
    EndDrag(marker, false);
    return;
  }
  if (screenX == marker.LastX) return;
  const int half = marker.Width() / 2;
  int centre = marker.Left() + half + (screenX - marker.LastX);
  if (Options_ & wpUseIntervalls) centre = SnapToGrid(centre, SnapInterval);
  const int left = centre - half;
  if (left == marker.Left()) return;
  TIndentValues values = Values();
  const int moved = DragMarker(values, marker.Kind, marker.MoveBoth, marker.Left() - left, Resolution());
  ShowValues(values);
  if (Options_ & wpUpdateAtOnce) ApplyMarker(marker, true);
  ShowGuideAt(&marker);
  Invalidate();
  marker.LastX -= moved;
}

void TWPRuler::EndDrag(TIndentMarker& marker, bool apply) {
  marker.Down = false;
  if (!apply) ShowValues(PressValues_);
  for (TIndentMarker* indent : {FirstMarker, LeftMarker, RightMarker}) indent->Invalidate();
  ShowGuideAt(nullptr);
  if (apply && Values() != PressValues_) ApplyMarker(marker, false);
  Invalidate();
}

void TWPRuler::ApplyMarker(const TIndentMarker& marker, bool live) {
  if (RtfText == nullptr || Editor == nullptr || !Editor->Changing()) return;
  const TIndentValues v = Values();
  switch (marker.Kind) {
    case rmFirstIndent:
      RtfText->SetIndents(live, v.First, kKeepValue, kKeepValue);
      break;
    case rmLeftIndent:
      RtfText->SetIndents(live, marker.MoveBoth ? kKeepValue : v.First, v.Left, kKeepValue);
      break;
    case rmRightIndent:
      RtfText->SetIndents(live, kKeepValue, kKeepValue, v.Right);
      break;
    case rmRightRowOffset:
      RtfText->SetRowIndents(live, kKeepValue, v.RightRow);
      break;
    case rmLeftRowOffset:
      RtfText->SetRowIndents(live, v.LeftRow, kKeepValue);
      break;
  }
  if (live) return;
  Editor->Change();
  Editor->ChangePending = true;
}

LRESULT TWPRuler::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool taken = message == WM_CANCELMODE || (message == WM_CAPTURECHANGED && lParam != 0 &&
                                                  reinterpret_cast<HWND>(lParam) != Handle_);
  if (taken) {
    for (TIndentMarker* marker :
         {FirstMarker, LeftMarker, RightMarker, static_cast<TIndentMarker*>(RightBorderMarker),
          static_cast<TIndentMarker*>(LeftBorderMarker)})
      if (marker->Down) EndDrag(*marker, false);
  }
  return TWPCustomRuler::WndProc(message, wParam, lParam);
}

void TWPRuler::ShowGuideAt(const TIndentMarker* marker) {
  if (RtfText == nullptr || !(Options_ & wpDrawIndentLine)) return;
  const bool shown = marker != nullptr;
  if (!shown && !RtfText->RulerGuideVisible) return;
  RtfText->RulerGuideVisible = shown;
  if (shown) RtfText->RulerGuideX = marker->ClientToScreen({marker->Width() / 2, 0}).X;
  RtfText->Invalidate();
}

// ---- tab stops ----

TTabSet TWPRuler::CurrentTabs() const {
  if (RtfText == nullptr) return 0;
  const TParagraph* par = RtfText->Cursor.Par;
  return par != nullptr && !(par->Flags & parInTable) ? par->Tabs : 0;
}

void TWPRuler::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TWPCustomRuler::MouseDown(button, shift, x, y);
  if (button != mbRight) ToggleTabAt(x);
}

void TWPRuler::ToggleTabAt(int x) {
  if (Header == nullptr || RtfText == nullptr || Resolution() <= 0) return;
  const int twips = RulerTwips(x - XOffset_ - TextLeft, Resolution());
  const TTabToggle toggle = ::ToggleTabAt(*Header, CurrentTabs(), twips, TabKind);
  // The editor adds or removes the stops through its change protocol; a click that found nothing to
  // do asks it nothing.
  if (toggle.Tabs != 0 && Editor != nullptr) Editor->RulerTabsChanged(this, toggle.Remove, toggle.Tabs);
  Invalidate();
}

// ---- painting ----

void TWPRuler::Paint(TCustomCanvas& canvas) {
  TWPCustomRuler::Paint(canvas);
  const int start = TabKindSelector->Visible() ? TabKindSelector->Left() + TabKindSelector->Width() + 1 : 1;
  const int right = Width() - 1;
  const bool lines3D = (DrawOptions() & wrShow3DLines) != 0;
  const auto band3D = [&](int top) {
    const std::array<TColor, 3> colors = {clWhite, clBtnShadow, clBlack};
    for (int i = 0; i < 3; ++i) {
      canvas.Pen.Color = colors[static_cast<std::size_t>(i)];
      RulerLine(canvas, start, top + i, right, top + i);
    }
  };
  if (lines3D) band3D(1);
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = ColorRuler();
  canvas.FillRect({start, 4, right, MarkerBase});
  if (ColorTextArea() != ColorRuler()) {
    canvas.Brush.Color = ColorTextArea();
    const int textLeft = TextLeft + XOffset_;
    canvas.FillRect({std::max(textLeft, start), 4, textLeft + TextWidth, MarkerBase});
  }
  if (lines3D) band3D(MarkerBase);
  PaintScale(canvas, start);
  if ((Options_ & wrShowTabStops) && RtfText != nullptr && !RtfText->Loading &&
      RtfText->Cursor.Par != nullptr)
    PaintTabStops(canvas);
  if (TextLeft != PageLeft || PageWidth != TextWidth) PaintCellEdges(canvas);
}

void TWPRuler::PaintScale(TCustomCanvas& canvas, int start) {
  const int unit = ScaleUnit();
  const int middle = (Height() - 2) / 2;
  const int origin = PageLeft + XOffset_;
  const int right = Width() - 1;
  const bool numbers = (DrawOptions() & wrShowNumbers) != 0;
  if (DrawOptions() & wrShowLines) {
    canvas.Pen.Color = ColorLabel();
    for (const TScaleMark& mark : ScaleMarks(origin, unit, start, right, !numbers))
      RulerLine(canvas, mark.At, middle - mark.HalfLength, mark.At, middle + mark.HalfLength);
  }
  if (!numbers || Height() / 2 >= unit) return;
  canvas.Font = Font();
  canvas.Font.SetColor(ColorLabel());
  canvas.Brush.Style = bsClear;
  const int y = middle - 1 - canvas.TextHeight("0") / 2;
  for (const TScaleNumber& number : ScaleNumbers(origin, unit, 0, Width())) {
    const std::string text = std::to_string(number.Number);
    const int half = canvas.TextWidth(text) / 2;
    const bool fits =
        number.At < origin ? number.At - half > 1 : half < number.At && number.At < Width() - half;
    if (fits) canvas.TextOut(number.At - half, y, text);
  }
}

void TWPRuler::PaintTabStops(TCustomCanvas& canvas) {
  const TTabSet paragraph = RtfText->Cursor.Par->Tabs;
  const TTabSet current = CurrentTabs();
  for (int i = 0; i < kTabPoolSize; ++i) {
    const TTabEntry& tab = Header->Tab(i);
    const TTabSet bit = TTabSet{1} << i;
    if (tab.DevPosition > 0 && (paragraph & bit))
      PaintTabStop(canvas, tab.DevPosition, (current & bit) != 0, tab.Kind);
  }
}

void TWPRuler::PaintTabStop(TCustomCanvas& canvas, int position, bool current, std::uint8_t kind) {
  const int x = RtfText->LayoutToScreen(position) + TextLeft + XOffset_;
  const int y = MarkerBase - 4;
  canvas.Pen.Width = 2;
  canvas.Pen.Color = current ? ColorTabStop_ : clBtnShadow;
  switch (kind) {
    case 1:
      canvas.Polyline(std::array<TPoint, 3>{{{x, y}, {x, y + 4}, {x - 4, y + 4}}});
      break;
    case 2:
    case 3:
      RulerLine(canvas, x, y, x, y + 4);
      RulerLine(canvas, x - 4, y + 4, x + 4, y + 4);
      if (kind == 3) RulerLine(canvas, x + 3, y, x + 4, y + 1);
      break;
    default:
      canvas.Polyline(std::array<TPoint, 3>{{{x, y}, {x, y + 4}, {x + 4, y + 4}}});
      break;
  }
  canvas.Pen.Width = 1;
}

void TWPRuler::PaintCellEdges(TCustomCanvas& canvas) {
  const int x = TextLeft + XOffset_;
  const int x2 = x + TextWidth;
  const auto edge = [&](int at, TColor color) {
    canvas.Pen.Color = color;
    RulerLine(canvas, at, 4, at, MarkerBase);
  };
  edge(x - 3, clBlack);
  edge(x - 2, clBtnFace);
  edge(x - 1, clBtnFace);
  edge(x, clWhite);
  edge(x2, clBtnShadow);
  edge(x2 + 1, clBtnFace);
  edge(x2 + 2, clBtnFace);
  edge(x2 + 3, clBlack);
}
