#include "richtext/layout/paragraph_index.h"

#include <algorithm>

#include "richtext/model/wprtf_text_io.h"

namespace {

int Bottom(const TParagraph* par) {
  const TLine* last = LastLine(par);
  return last == nullptr ? 0 : last->Y + last->Height + last->SpaceBelow;
}

bool Linked(const TWPRTFTextIo& doc, const TParagraph* par) {
  return par->Prev != nullptr ? par->Prev->Next == par : doc.FirstPar == par;
}

}  // namespace

bool TParagraphIndex::Current(const TWPRTFTextIo& doc) const {
  return Built_ && Stamp_ == doc.LayoutStamp() && Freed_ == doc.FreedParagraphs() && First_ == doc.FirstPar;
}

void TParagraphIndex::Build(TWPRTFTextIo& doc) {
  Pars_.clear();
  Reach_.clear();
  int reach = 0;
  for (TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    reach = std::max(reach, Bottom(par));
    Pars_.push_back(par);
    Reach_.push_back(reach);
  }
  Stamp_ = doc.LayoutStamp();
  Freed_ = doc.FreedParagraphs();
  First_ = doc.FirstPar;
  Built_ = true;
}

TParagraph* TParagraphIndex::Find(int y) const {
  if (Pars_.empty()) return nullptr;
  // Every paragraph before the found one ends at or above y.
  const auto at = std::upper_bound(Reach_.begin(), Reach_.end(), y);
  return Pars_[std::min<std::size_t>(at - Reach_.begin(), Pars_.size() - 1)];
}

TParagraph* TParagraphIndex::FirstReaching(TWPRTFTextIo& doc, int y) {
  if (!Current(doc)) Build(doc);
  TParagraph* par = Find(y);
  if (par != nullptr && !Linked(doc, par)) {
    Build(doc);
    par = Find(y);
  }
  return par != nullptr ? par : doc.FirstPar;
}
