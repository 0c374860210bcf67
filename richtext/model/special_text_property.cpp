#include "richtext/model/special_text_property.h"

#include <algorithm>

#include "base/exception.h"
#include "richtext/model/wprtf_text.h"

TWPSpecialTextProperty::TWPSpecialTextProperty(TWPRTFText* owner) : Owner_(owner) {
  Owner_->SpecialTexts_.push_back(this);
}

// Only locking can throw; unlocking, leaving the layer and freeing the chain cannot.
// NOLINTNEXTLINE(bugprone-exception-escape)
TWPSpecialTextProperty::~TWPSpecialTextProperty() {
  if (Locked_) SetLocked(false);
  if (Owner_->EditedText_ == this) Owner_->LeaveLayer();
  std::erase(Owner_->SpecialTexts_, this);
  Owner_->FreeParagraphChain(First);
}

void TWPSpecialTextProperty::FreeParagraphs() {
  // A chain the document is editing goes back to this text first, so nothing points into it.
  if (Locked_) SetLocked(false);
  if (Owner_->EditedText_ == this) Owner_->LeaveLayer();
  TParagraph* chain = First;
  First = nullptr;
  Owner_->FreeParagraphChain(chain);
}

void TWPSpecialTextProperty::SetParagraphs(TParagraphChain chain) {
  FreeParagraphs();
  First = chain.Release();
}

bool TWPSpecialTextProperty::IsEmpty() const {
  if (First == nullptr) return true;
  const TLine* line = First->FirstLine;
  return First->Next == nullptr && (line == nullptr || (line->Next == nullptr && line->Length == 0));
}

void TWPSpecialTextProperty::UpdateHeight() {
  Height = 0;
  if (IsEmpty()) return;
  for (const TParagraph* par = First; par != nullptr; par = par->Next) {
    if (par->Flags & parCellHasPrev) continue;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) Height += line->Height;
  }
}

void TWPSpecialTextProperty::SetLocked(bool value) {
  if (value == Locked_) return;
  TWPRTFText& doc = *Owner_;
  if (value) {
    if (doc.LockedText_ != nullptr) throw Exception("Editor is already locked!");
    SavedSelAnchor_ = doc.SelAnchor;
    SavedSelEnd_ = doc.SelEnd;
    SavedSelReversed_ = doc.SelReversed;
    SavedCursor_ = doc.Cursor;
    SavedFirst_ = doc.FirstPar;
    if (First == nullptr) doc.InsertParagraph(First, kNewParagraphRoom);
    doc.FirstPar = First;
    doc.ClearSelection();
    doc.Cursor = {First, First->FirstLine, 0};
    doc.LockedText_ = this;
    doc.ResetNumbering();
    Locked_ = true;
    return;
  }
  Locked_ = false;
  if (doc.LockedText_ != this) return;
  // The text takes back the chain as the document leaves it: its first paragraph may have changed.
  First = doc.FirstPar;
  doc.LockedText_ = nullptr;
  doc.FirstPar = SavedFirst_;
  doc.SelAnchor = SavedSelAnchor_;
  doc.SelEnd = SavedSelEnd_;
  doc.SelReversed = SavedSelReversed_;
  doc.Cursor = SavedCursor_;
  SavedFirst_ = nullptr;
  SavedCursor_.Clear();
  SavedSelAnchor_.Clear();
  SavedSelEnd_.Clear();
  doc.ResetNumbering();
}
