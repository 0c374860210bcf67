#include "richtext/formats/rtf_anchor_words.h"

#include "richtext/model/text_obj.h"

std::string RtfAnchorWords(const TTextObj& record) {
  if (record.AnchorKind == kAnchorInText) return {};
  return std::string(record.AnchorKind == kAnchorParagraph ? "\\ppar" : "\\ppag") + "\\relx" +
         std::to_string(record.XOffsetTW) + "\\rely" + std::to_string(record.YOffsetTW) + "\\picwrap" +
         std::to_string(record.WrapKind);
}
