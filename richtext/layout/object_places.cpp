// Where objects stand: the layout places each in-line object with its line, and every consumer
// (painting a single object, hit tests, the object frame) reads the place from the record.
#include "richtext/layout/line_advance.h"
#include "richtext/layout/wprtf_text_paint.h"

namespace {

// A placeholder the line shows: hidden text takes no room, and nothing stands there.
bool IsShownPlaceholder(const TLine& line, int i) {
  return line.Text[i] == kObjectChar && (line.Attrs[i].Style & afsIsObject) != 0 && line.Attrs[i].Width > 0;
}

}  // namespace

int TWPRTFTextPaint::InlineObjectDrop(const TLine& line, int height) {
  return height <= line.Base ? line.Base - height : 0;
}

void TWPRTFTextPaint::PlaceInlineObjects(TParagraph* from) {
  // Most documents hold no object: their layouts walk no line here.
  if (FirstObject() == nullptr) return;
  for (TParagraph* par = from; par != nullptr; par = par->Next) PlaceParagraphObjects(par);
}

void TWPRTFTextPaint::PlaceParagraphObjects(TParagraph* par) {
  if (par == nullptr || (par->Flags & parHidden) || FirstObject() == nullptr) return;
  for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (!(line->Flags & lfHoldsObject) || !line->Attrs) continue;
    TLineAdvance advance(*this, par, line);
    int x = LineStartX(par, line);
    for (int i = 0; i < line->Length; ++i) {
      const int width = advance.Next(i);
      TTextObj* record = IsShownPlaceholder(*line, i) ? FindObject(line->Attrs[i].Tag) : nullptr;
      if (record != nullptr) {
        record->DevX = x;
        record->DevY = line->Y + InlineObjectDrop(*line, line->Attrs[i].Height);
      }
      x += width;
    }
  }
}

bool TWPRTFTextPaint::ObjectDocumentRect(const TTextObj& record, TRect& rect) {
  if (IsFloating(record)) return FloatingObjectRect(record, rect);
  if (!record.InTextMark || record.Layer != ShownLayer()) return false;
  rect = {record.DevX, record.DevY, record.DevX + record.DevWidth, record.DevY + record.DevHeight};
  return true;
}

bool TWPRTFTextPaint::ObjectCanvasRect(const TTextObj& record, TRect& rect) {
  TRect place;
  if (!ObjectDocumentRect(record, place)) return false;
  // Painting shifts floating objects by the page's horizontal offset; lines carry it in their own x.
  const int dx = (IsFloating(record) ? PrintOffsetX : 0) - XOffset;
  const int dy = PrintOffsetY - YOffset;
  rect = {place.Left + dx, place.Top + dy, place.Right + dx, place.Bottom + dy};
  return true;
}

TTextObj* TWPRTFTextPaint::ObjectInDocumentAt(int x, int y) {
  TTextObj* found = nullptr;
  for (TTextObj* record = FirstObject(); record != nullptr; record = record->Next) {
    TRect rect;
    if (IsFloating(*record) && ObjectDocumentRect(*record, rect) && rect.Contains({x, y})) found = record;
  }
  if (found != nullptr) return found;
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  GetLineAt(par, line, x, y);
  if (line == nullptr || !line->Attrs || !(line->Flags & lfHoldsObject)) return nullptr;
  for (int i = 0; i < line->Length; ++i) {
    TTextObj* record = IsShownPlaceholder(*line, i) ? FindObject(line->Attrs[i].Tag) : nullptr;
    TRect rect;
    if (record != nullptr && ObjectDocumentRect(*record, rect) && rect.Contains({x, y})) return record;
  }
  return nullptr;
}
