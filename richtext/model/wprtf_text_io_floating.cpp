// Floating objects beside the text: where they stand and the room they take from lines.
#include <algorithm>
#include <cstdlib>

#include "richtext/model/wprtf_text_io.h"

namespace {

bool FlowsAround(const TTextObj& record) {
  return IsFloating(record) && record.WrapKind != kWrapBehindText;
}

// The paragraph with the number, walked to from `near` (whose number the model keeps cheaply), so
// the lines beside an object find its anchor without counting from the top.
TParagraph* NumberedParagraph(TWPRTFText& doc, int number, TParagraph* near) {
  if (number < 0) return nullptr;
  TParagraph* par = near != nullptr ? near : doc.FirstPar;
  int at = near != nullptr ? doc.ParagraphNumber(near) : 0;
  if (at < 0 || std::abs(at - number) > number) {
    par = doc.FirstPar;
    at = 0;
  }
  for (; par != nullptr && at < number; ++at) par = par->Next;
  for (; par != nullptr && at > number; --at) par = par->Prev;
  return par;
}

}  // namespace

bool TWPRTFTextIo::HasFlowingObjects() const {
  const std::uint8_t layer = ShownLayer();
  for (const TTextObj* record = FirstObject(); record != nullptr; record = record->Next)
    if (record->Layer == layer && FlowsAround(*record)) return true;
  return false;
}

bool TWPRTFTextIo::FloatingObjectRect(const TTextObj& record, TRect& rect, TParagraph* near) {
  if (!IsFloating(record) || record.Layer != ShownLayer()) return false;
  int top = 0;
  if (record.AnchorKind == kAnchorParagraph) {
    const TParagraph* anchor = NumberedParagraph(*this, record.AnchorPar, near);
    if (anchor == nullptr || anchor->FirstLine == nullptr) return false;
    top = anchor->FirstLine->Y;
  }
  const int left = PageShiftX() + TwipsToX(record.XOffsetTW);
  const int y = top + TwipsToY(record.YOffsetTW);
  rect = {left, y, left + TwipsToX(std::max(0, record.WidthTW)), y + TwipsToY(std::max(0, record.HeightTW))};
  return true;
}

bool TWPRTFTextIo::ScanFloatingObjects(TParagraph* par, int y, int& rightLimit, int& leftIntrusion,
                                       int height) {
  if (par == nullptr) return false;
  const int textLeft = GetTextLeft(par, false);
  const int middle = textLeft + (GetTextRight(par, false) - textLeft) / 2;
  const int gap = TwipsToX(kFloatingObjectGap);
  const int bottom = y + std::max(1, height);
  bool met = false;
  for (const TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    TRect rect;
    if (!FlowsAround(*record) || !FloatingObjectRect(*record, rect, par)) continue;
    if (rect.Bottom <= y || rect.Top >= bottom || rect.Width() <= 0) continue;
    met = true;
    if (rect.Left < middle)
      leftIntrusion = std::max(leftIntrusion, rect.Right + gap - textLeft);
    else
      rightLimit = std::min(rightLimit, rect.Left - gap);
  }
  return met;
}

TWPRTFTextIo::TFloatingRoom TWPRTFTextIo::FloatingRoom(TParagraph* par, bool firstLine, int y, int height) {
  TFloatingRoom room;
  if (par == nullptr || (par->Flags & parInTable) || !HasFlowingObjects()) return room;
  const int lineRight = GetTextRight(par, false) - GetIndentRight(par);
  int right = lineRight;
  int intrusion = 0;
  if (!ScanFloatingObjects(par, y, right, intrusion, height)) return room;
  if (par->Align != paralCenter && par->Align != paralRight)
    room.Left = std::max(0, GetTextLeft(par, false) + intrusion - LineLeft(par, firstLine));
  room.Right = std::max(0, lineRight - right);
  return room;
}

int TWPRTFTextIo::GetObjectIntrusion(TParagraph* par, const TLine* line) {
  if (par == nullptr || line == nullptr) return 0;
  return FloatingRoom(par, line == par->FirstLine, line->Y, line->Height).Left;
}

int TWPRTFTextIo::LineAvailableBeside(TParagraph* par, bool firstLine, int y, int height) {
  const int available = LineAvailable(par, firstLine);
  const TFloatingRoom room = FloatingRoom(par, firstLine, y, height);
  return std::max(1, available - room.Left - room.Right);
}
