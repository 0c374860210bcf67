// Floating objects on the canvas: painted beside the text, cut out of the text's clip region, and
// painted again where they stand when they change.
#include "richtext/layout/off_screen_paint.h"
#include "richtext/layout/window_control_object.h"
#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/wp_object.h"
#include "richtext/model/wp_object_image.h"

bool TWPRTFTextPaint::HasFloatingObjects() const {
  const std::uint8_t layer = ShownLayer();
  for (const TTextObj* record = FirstObject(); record != nullptr; record = record->Next)
    if (record->Layer == layer && IsFloating(*record)) return true;
  return false;
}

// A transparent object that the text does not flow around lies behind it: the text shows over it.
bool TWPRTFTextPaint::LiesBehindText(const TTextObj& record) const {
  if (record.WrapKind != kWrapBehindText || (ViewOptions & wpNoTransparentFloatingObjects)) return false;
  const auto* object = dynamic_cast<const TWPObject*>(record.Object);
  return object != nullptr && object->Transparent;
}

bool TWPRTFTextPaint::MeetsWindow(const TRect& rect) const {
  return rect.Bottom > 0 && rect.Top < WindowHeight() && rect.Right > 0 && rect.Left < WindowWidth();
}

bool TWPRTFTextPaint::AnchorPrinted(const TTextObj& record) {
  if (record.AnchorKind != kAnchorParagraph || PrintLastPage < PrintFirstPage) return false;
  const TParagraph* anchor = ParagraphByIndex(record.AnchorPar);
  if (anchor == nullptr || anchor->FirstLine == nullptr) return false;
  const int page = anchor->FirstLine->PageNumber;
  return page >= PrintFirstPage && page <= PrintLastPage;
}

void TWPRTFTextPaint::FillBehindObject(const TRect& rect) {
  // Print keeps its paper as it is; a transparent paint fills nothing.
  if (PaintingForPrint() || (PaintMode & PaintModeBit::Transparent)) return;
  if (ShowsBackgroundImage() && PaintTextInRect(*Canvas_, rect, 0, 0)) return;
  Canvas_->Brush.Style = bsSolid;
  Canvas_->Brush.Color = GetPaperColor();
  Canvas_->FillRect(rect);
}

void TWPRTFTextPaint::PaintFloatingObject(TTextObj* record, const TRect& rect) {
  // One behind the text shows the text through its gaps; any other covers what lay under it with
  // the paper (or the background image).
  if (LiesBehindText(*record)) {
    PaintObjectAt(rect, record);
    return;
  }
  PaintObjectOver(record, rect, rect, [this](const TRect& box) { FillBehindObject(box); });
}

void TWPRTFTextPaint::PaintObjectOver(TTextObj* record, const TRect& place, const TRect& box,
                                      const std::function<void(const TRect&)>& fillBox) {
  // A picture is composed with its background off-screen, so the window never shows the one
  // without the other.
  const bool compose = (HideObjects || dynamic_cast<const TWPOImageObject*>(record->Object) != nullptr) &&
                       ScreenResMode != rm1440 && !PaintingForPrint() && !PaintingIntoBuffer_ &&
                       !(PaintMode & PaintModeBit::NoScrolling) && box.Width() > 0 && box.Height() > 0;
  TCustomBitmap* bitmap = compose ? OffScreenBitmap() : nullptr;
  if (bitmap == nullptr) {
    fillBox(box);
    PaintObjectAt(place, record);
    return;
  }
  TOffScreenPaint offScreen(*this, *bitmap, box);
  fillBox(box);
  PaintObjectAt(place, record);
}

void TWPRTFTextPaint::PaintTextObjects(std::vector<TRect>* cutOut, bool paintNow) {
  if (Loading || NoCanvas()) return;
  if (HideCaretHook) HideCaretHook();
  const bool allAgain = (ViewOptions & wpNoTransparentFloatingObjects) != 0;
  for (TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    const bool behind = LiesBehindText(*record);
    TRect rect;
    if (!IsFloating(*record) || !(paintNow || allAgain || behind) || !ObjectCanvasRect(*record, rect))
      continue;
    record->DevWidth = rect.Width();
    record->DevHeight = rect.Height();
    if (!MeetsWindow(rect) && !(PaintingForPrint() && AnchorPrinted(*record))) continue;
    if (cutOut != nullptr && !behind) cutOut->push_back(rect);
    PaintFloatingObject(record, rect);
  }
}

bool TWPRTFTextPaint::PaintObject(TWPObjectBase* object) {
  if (NoCanvas() || object == nullptr) return false;
  bool shown = false;
  for (TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    TRect rect;
    if (record->Object != object || record->Layer != ShownLayer() || !ObjectCanvasRect(*record, rect))
      continue;
    if (!MeetsWindow(rect)) continue;
    PaintObjectAt(rect, record);
    shown = true;
  }
  return shown;
}

void TWPRTFTextPaint::UpdateObjects(TWPObjectBase* object) {
  if (NoCanvas() || Host == nullptr) return;
  for (TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    if (!record->Painted || (object != nullptr && record->Object != object)) continue;
    record->DevWidth = TwipsToX(record->WidthTW);
    record->DevHeight = TwipsToY(record->HeightTW);
    TRect rect;
    if (record->Layer == ShownLayer() && ObjectCanvasRect(*record, rect) && MeetsWindow(rect))
      PaintObjectAt(rect, record);
  }
}

bool TWPRTFTextPaint::PlaceWindowControl(TWindowControlObject& object, const TTextObj& record,
                                         const TRect& rect, bool inWindow) {
  const bool visible = inWindow && !HideObjects && !record.Selected;
  return object.PlaceWindowControl(rect, visible, LayoutToScreen(PointResolution()));
}

void TWPRTFTextPaint::PaintWindowControls() {
  if (NoCanvas() || Loading || PaintingForPrint()) return;
  for (TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    auto* control = dynamic_cast<TWindowControlObject*>(record->Object);
    if (control == nullptr) continue;
    TRect rect;
    const bool placed = record->Layer == ShownLayer() && ObjectCanvasRect(*record, rect);
    PlaceWindowControl(*control, *record, rect, placed && MeetsWindow(rect));
  }
}
