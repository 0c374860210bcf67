#include "win/owner_draw.h"

#include "base/scoped_value.h"
#include "win/canvas.h"

namespace {

TOwnerDrawState StateOf(const DRAWITEMSTRUCT& item) {
  TOwnerDrawState state = 0;
  if (item.itemState & ODS_SELECTED) state |= odSelected;
  if (item.itemState & ODS_DISABLED) state |= odDisabled;
  if (item.itemState & ODS_FOCUS) state |= odFocused;
  if (item.itemState & ODS_COMBOBOXEDIT) state |= odComboBoxEdit;
  return state;
}

}  // namespace

void DrawOwnerItem(TWinControl& control, const DRAWITEMSTRUCT& item, const std::string& text,
                   const TDrawItemEvent& onDraw, TCanvas*& canvas) {
  const TOwnerDrawState state = StateOf(item);
  RECT focus = item.rcItem;
  // A change of focus alone flips the frame (drawn inverted) and leaves the item as it is.
  if (item.itemAction == ODA_FOCUS) {
    ::DrawFocusRect(item.hDC, &focus);
    return;
  }
  const TRect rect = FromRECT(item.rcItem);
  TCanvas surface(item.hDC);
  surface.Font = control.Font();
  surface.Brush.Color = control.Color();
  if (state & odSelected) {
    surface.Brush.Color = clHighlight;
    surface.Font.SetColor(clHighlightText);
  }
  const auto index = static_cast<int>(item.itemID);
  // A list without items still draws its focus frame, with index -1.
  if (item.itemID != static_cast<UINT>(-1)) {
    if (onDraw) {
      TScopedValue<TCanvas*> current(canvas, &surface);
      onDraw(&control, index, rect, state);
    } else {
      surface.FillRect(rect);
      surface.TextOut(rect.Left + 2, rect.Top, text);
    }
  }
  if (state & odFocused) ::DrawFocusRect(item.hDC, &focus);
}
