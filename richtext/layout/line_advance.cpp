#include "richtext/layout/line_advance.h"

#include <algorithm>

TLineAdvance::TLineAdvance(TWPRTFTextIo& doc, TParagraph* par, TLine* line)
    : Doc_(doc),
      Par_(par),
      Line_(line),
      TabsResolved_(par->Align == paralLeft || par->Align == paralBlock),
      Stretched_(line->StretchAdvance > 0 || line->StretchRemainder > 0),
      RemainderLeft_(line->StretchRemainder) {
  if (line->Attrs == nullptr)
    LineOffset_ = doc.LineLeft(par, line == par->FirstLine) - doc.GetTextLeft(par, false) +
                  doc.GetObjectIntrusion(par, line);
}

int TLineAdvance::Next(int i) {
  const char c = Line_->Text[i];
  int w = 0;
  if (Stretched_ && c == ' ' && i >= Line_->StretchStart) {
    w = Line_->StretchAdvance;
    if (RemainderLeft_ > 0) {
      ++w;
      --RemainderLeft_;
    }
  } else if (Line_->Attrs) {
    w = std::max<int>(0, Line_->Attrs[i].Width);
  } else if (c == '\t' && TabsResolved_) {
    w = std::max(0, Doc_.TabStop(Par_, Line_, LineOffset_ + X_, i) - LineOffset_ - X_);
  } else {
    const char shown = c == '\t' ? ' ' : c;
    w = Doc_.CurrentFontEntry().Widths[static_cast<unsigned char>(shown)];
  }
  X_ += w;
  return w;
}
