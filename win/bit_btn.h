#pragma once

#include <memory>

#include "win/bitmap.h"
#include "win/button.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose };

// A push button that shows a picture beside its caption. A kind other than bkCustom gives the
// button its usual caption and modal result.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);

  TBitBtnKind Kind() const { return Kind_; }
  void SetKind(TBitBtnKind value);
  TBitmap& Glyph() { return Glyph_; }
  // Space between the picture and the caption.
  int Spacing = 4;

 protected:
  void CreateParams(TCreateParams& params) override;
  bool DrawItem(DRAWITEMSTRUCT& item) override;

 private:
  TBitBtnKind Kind_ = bkCustom;
  TBitmap Glyph_;
};
