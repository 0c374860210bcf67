#include "richtext/layout/canvas_painted_object.h"
#include "richtext/layout/window_control_object.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/wp_object.h"

namespace {

// A placeholder for an object that cannot be shown: its name in a frame, or a crossed box.
void DrawPlaceholder(TCustomCanvas& canvas, const TRect& rect, const std::string& name) {
  canvas.Pen.Style = psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  const TPoint frame[] = {{rect.Left, rect.Top},
                          {rect.Right - 1, rect.Top},
                          {rect.Right - 1, rect.Bottom - 1},
                          {rect.Left, rect.Bottom - 1},
                          {rect.Left, rect.Top}};
  canvas.Polyline(frame);
  if (!name.empty()) {
    canvas.Brush.Style = bsClear;
    canvas.SetTextAlign(TextAlign::Top);
    canvas.TextOut(rect.Left + 2, (rect.Top + rect.Bottom - canvas.TextHeight(name)) / 2, name);
    return;
  }
  const TPoint down[] = {{rect.Left, rect.Top}, {rect.Right - 1, rect.Bottom - 1}};
  const TPoint up[] = {{rect.Left, rect.Bottom - 1}, {rect.Right - 1, rect.Top}};
  canvas.Polyline(down);
  canvas.Polyline(up);
}

}  // namespace

void TWPRTFTextPaint::PaintObjectAt(const TRect& rect, TTextObj* record) {
  const bool printing = PaintingForPrint();
  if (NoCanvas() || record == nullptr || (printing && (PrintOptions & wpIgnoreGraphics))) return;
  TCustomCanvas& canvas = *Canvas_;
  record->Painted = true;
  // Printing leaves the windows on the screen as they are; otherwise an object with a window of its
  // own is shown through it and painted only where the window is not up.
  auto* windowed = printing ? nullptr : dynamic_cast<TWindowControlObject*>(record->Object);
  if (windowed != nullptr && PlaceWindowControl(*windowed, *record, rect, true)) return;
  auto* painted = dynamic_cast<TCanvasPaintedObject*>(record->Object);
  if (painted == nullptr) {
    DrawPlaceholder(canvas, rect, record->Object != nullptr ? record->Object->ObjName : std::string());
    return;
  }
  try {
    auto* object = dynamic_cast<TWPObject*>(record->Object);
    if (object == nullptr) {
      painted->PaintTo(canvas, rect);
    } else {
      // Printed and composed off-screen, objects show as themselves, never through controls; nor
      // does one whose window was just taken down.
      const bool controlsShown = !printing && !HideObjects && windowed == nullptr;
      object->DrawInText(
          [&] {
            canvas.Font = object->ScaledFont(PointResolution());
            painted->PaintTo(canvas, rect);
          },
          controlsShown);
    }
  } catch (const std::exception&) {
    // The record keeps its object (and with it the picture); only this paint shows the placeholder.
    DrawPlaceholder(canvas, rect, record->Object->ObjName);
  }
  canvas.SetTextAlign(TextAlign::Baseline);
}

bool TWPRTFTextPaint::GetObjectScreenRect(TWPObjectBase* object) {
  if (NoCanvas() || object == nullptr) return false;
  const TTextObj* shown = nullptr;
  TRect rect;
  for (const TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    TRect place;
    if (record->Object != object || !ObjectCanvasRect(*record, place)) continue;
    if (shown == nullptr || record == object->Record) {
      shown = record;
      rect = place;
    }
    if (record == object->Record) break;
  }
  if (shown == nullptr) return false;
  const int left = LayoutToScreen(rect.Left);
  const int top = LayoutToScreen(rect.Top);
  object->ScreenLeft = left;
  object->ScreenTop = top;
  object->ScreenRight = left + LayoutToScreen(rect.Width());
  object->ScreenBottom = top + LayoutToScreen(rect.Height());
  const int width = Host != nullptr ? Host->ClientWidth() : LayoutToScreen(WindowWidth());
  const int height = Host != nullptr ? Host->ClientHeight() : LayoutToScreen(WindowHeight());
  return object->ScreenRight > 0 && object->ScreenBottom > 0 && left < width && top < height;
}

void TWPRTFTextPaint::SelectObjectChar(int id) {
  if (id <= 0) return;
  // Lines without attributes hold no placeholders; the walk goes on past them.
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) {
    for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      if (!line->Attrs) continue;
      for (int i = 0; i < line->Length; ++i) {
        const TAttr& attr = line->Attrs[i];
        if (line->Text[i] != kObjectChar || (attr.Style & afsIsObject) == 0 || attr.Tag != id) continue;
        SelAnchor = {par, line, i};
        SelEnd = {par, line, i + 1};
      }
    }
  }
}
