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

std::size_t TParagraphIndex::Position(const TParagraph* par) const {
  if (par->FirstLine == nullptr) return Pars_.size();
  // The paragraph's first line and everything before it kept their places: the paragraphs before
  // it end above its top, or stand at that top and are passed over.
  const int top = par->FirstLine->Y;
  for (auto at = std::lower_bound(Reach_.begin(), Reach_.end(), top); at != Reach_.end(); ++at) {
    const TParagraph* candidate = Pars_[static_cast<std::size_t>(at - Reach_.begin())];
    if (candidate == par) return static_cast<std::size_t>(at - Reach_.begin());
    if (candidate->FirstLine == nullptr || candidate->FirstLine->Y > top) break;
  }
  return Pars_.size();
}

bool TParagraphIndex::Update(TWPRTFTextIo& doc) {
  if (!Built_ || Freed_ != doc.FreedParagraphs() || First_ != doc.FirstPar) return false;
  const std::uint64_t now = doc.LayoutStamp();
  std::uint64_t told = 0;
  std::size_t from = Pars_.size();
  for (const TWPRTFTextIo::TLayoutStart& start : doc.LayoutStarts()) {
    if (start.Stamp <= Stamp_ || start.Stamp > now) continue;
    if (start.From == nullptr) return false;
    const std::size_t at = Position(start.From);
    if (at == Pars_.size()) return false;
    from = std::min(from, at);
    ++told;
  }
  if (told != now - Stamp_ || from == Pars_.size()) return false;
  // The kept part must still lead to the rebuilt one.
  if (Pars_[from]->Prev != (from == 0 ? nullptr : Pars_[from - 1])) return false;
  Build(doc, from);
  return true;
}

void TParagraphIndex::Build(TWPRTFTextIo& doc, std::size_t from) {
  TParagraph* first = from == 0 ? doc.FirstPar : Pars_[from];
  Pars_.resize(from);
  Reach_.resize(from);
  int reach = from == 0 ? 0 : Reach_.back();
  for (TParagraph* par = first; par != nullptr; par = par->Next) {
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
  if (!Current(doc) && !Update(doc)) Build(doc);
  TParagraph* par = Find(y);
  if (par != nullptr && !Linked(doc, par)) {
    Build(doc);
    par = Find(y);
  }
  return par != nullptr ? par : doc.FirstPar;
}
