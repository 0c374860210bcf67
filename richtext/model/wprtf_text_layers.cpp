// Header and footer texts of the document and switching the edited text layer.
#include <algorithm>

#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_text.h"

TWPSpecialTextProperty* TWPRTFText::NewSpecialText() {
  return new TWPSpecialTextProperty(this);
}

TWPSpecialTextProperty* TWPRTFText::FindSpecialText(std::uint8_t range, std::uint8_t kind) const {
  for (TWPSpecialTextProperty* text : SpecialTexts_)
    if (text->Range == range && text->Kind == kind) return text;
  return nullptr;
}

TWPSpecialTextProperty* TWPRTFText::GetSpecialText(std::uint8_t range, std::uint8_t kind) {
  TWPSpecialTextProperty* text = FindSpecialText(range, kind);
  if (text == nullptr) {
    text = NewSpecialText();
    text->Range = range;
    text->Kind = kind;
  }
  return text;
}

TWPSpecialTextProperty* TWPRTFText::GetSpecialTextByIndex(int n) const {
  return n >= 0 && n < SpecialTextCount() ? SpecialTexts_[static_cast<std::size_t>(n)] : nullptr;
}

void TWPRTFText::ClearSpecialTexts() {
  UnlockAndLeaveLayers();
  while (!SpecialTexts_.empty()) delete SpecialTexts_.back();
}

TWPSpecialTextProperty* TWPRTFText::SpecialTextForPage(int page, std::uint8_t kind, bool isLastPage) const {
  if (FindSpecialText(srLastPage, kFooterText) != nullptr && LastPageIndex <= 0 && page == 0)
    return kind == kHeaderText ? FindSpecialText(srFirstPage, kHeaderText)
                               : FindSpecialText(srLastPage, kFooterText);
  const std::uint8_t preferred = page == 0 ? srFirstPage : (isLastPage ? srLastPage : srMiddlePages);
  if (TWPSpecialTextProperty* text = FindSpecialText(preferred, kind)) return text;
  // Page index 0 is page number 1: even indexes are the odd pages.
  const bool oddPage = page % 2 == 0;
  if (TWPSpecialTextProperty* text = FindSpecialText(oddPage ? srOddPages : srEvenPages, kind)) return text;
  for (TWPSpecialTextProperty* text : SpecialTexts_) {
    if (text->Kind != kind) continue;
    if (text->Range == srAllPages || (text->Range == srOddPages && oddPage) ||
        (text->Range == srEvenPages && !oddPage) || (text->Range == srFirstPage && page == 0))
      return text;
  }
  return nullptr;
}

void TWPRTFText::LeaveLayer() {
  if (CurrentLayer == kBodyLayer) return;
  // A lock taken inside the layer points the document elsewhere; the layer's own chain comes back
  // first.
  if (LockedText_ != nullptr) LockedText_->SetLocked(false);
  // The chain goes back to the text that was being edited, whatever page range the editor has
  // chosen since.
  if (EditedText_ != nullptr) EditedText_->First = FirstPar;
  ClearSelection();
  FirstPar = BodyFirstPar;
  Cursor = BodyCursor;
  BodyFirstPar = nullptr;
  BodyCursor.Clear();
  EditedText_ = nullptr;
  CurrentLayer = kBodyLayer;
  ResetNumbering();
}

void TWPRTFText::UnlockAndLeaveLayers() {
  if (LockedText_ != nullptr) LockedText_->SetLocked(false);
  LeaveLayer();
}

void TWPRTFText::SelectTextLayer(std::uint8_t layer) {
  // While a text is locked the document shows that text; layers switch only once it is given back.
  if (!LayerSwitch || layer == CurrentLayer || layer > kFooterLayer || LockedText_ != nullptr) return;
  for (TTextObj* record = FirstObject_; record != nullptr; record = record->Next)
    record->CachedPos = kPositionUnknown;
  LeaveLayer();
  if (layer == kBodyLayer) return;
  BodyFirstPar = FirstPar;
  BodyCursor = Cursor;
  ClearSelection();
  TWPSpecialTextProperty* text =
      GetSpecialText(EditedPageRange, layer == kHeaderLayer ? kHeaderText : kFooterText);
  if (text->First == nullptr) InsertParagraph(text->First, kNewParagraphRoom);
  EditedText_ = text;
  FirstPar = text->First;
  Cursor = {FirstPar, FirstPar->FirstLine, 0};
  CurrentLayer = layer;
  ResetNumbering();
  for (TParagraph* par = FirstPar; par != nullptr; par = par->Next) par->Flags |= parNeedsReformat;
  Reformat(1);
}
