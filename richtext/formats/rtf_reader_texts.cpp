#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_text.h"

namespace {

// Values of the header and footer words that name their page range.
constexpr int kFirstPageValue = 102;
constexpr int kLeftPagesValue = 108;
constexpr int kRightPagesValue = 114;
constexpr std::uint32_t kNotInTexts = parNoParLines | parProtected | parMergeStart | parMergeEnd;

}  // namespace

void TWPRtfReader::StartSpecialText(bool header, int value) {
  if (SpecialFirst_ != nullptr || !WholeLoad_ || (Header->LoadOptions & loIgnoreHeaderFooter)) {
    Destination_ = dsSkip;
    return;
  }
  switch (value) {
    case kFirstPageValue:
      SpecialRange_ = srFirstPage;
      break;
    case kLeftPagesValue:
      SpecialRange_ = SpecialHF_ ? srMiddlePages : srEvenPages;
      break;
    case kRightPagesValue:
      SpecialRange_ = SpecialHF_ ? srLastPage : srOddPages;
      break;
    default:
      SpecialRange_ = srAllPages;
  }
  SpecialKind_ = header ? kHeaderText : kFooterText;
  Body_ = {CurPar, CurLine, LinePos, ParCharCount, ParNumber};
  CloseKeepState();
  TParagraph* par = nullptr;
  RtfText->InsertParagraph(par, kFirstLineRoom);
  par->Flags &= ~kNotInTexts;
  par->Number = 0;
  SpecialFirst_ = par;
  CurPar = par;
  CurLine = par->FirstLine;
  LinePos = 0;
  ParCharCount = 0;
  ParNumber = 0;
  Destination_ = header ? dsHeader : dsFooter;
}

void TWPRtfReader::EndSpecialText() {
  if (SpecialFirst_ == nullptr) return;
  TrimLines();
  TParagraph* chain = SpecialFirst_;
  SpecialFirst_ = nullptr;
  CloseKeepState();
  CurPar = Body_.Par;
  CurLine = Body_.Line;
  LinePos = Body_.LinePos;
  ParCharCount = Body_.ParCharCount;
  ParNumber = Body_.ParNumber;
  RtfText->GetSpecialText(SpecialRange_, SpecialKind_)->SetParagraphs(TParagraphChain(chain));
}

void TWPRtfReader::CloseKeepState() {
  KeepFirst_ = nullptr;
  KeepDepth_ = -1;
}
