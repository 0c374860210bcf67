#include "bench/support/replace_document.h"

#include <string>

#include "richtext/model/wprtf_text.h"

namespace {

// 51 characters, one match in each.
constexpr char kSentence[] = "The whale rose near the boat and the men all cried ";

}  // namespace

void BuildReplaceDocument(TWPRTFText& doc) {
  std::string text;
  for (int i = 0; i < 5; ++i) text += kSentence;
  TParagraph* par = doc.FirstPar;
  for (int n = 0; n < kReplaceParagraphs; ++n) {
    if (n > 0) doc.InsertParagraph(par, static_cast<int>(text.size()));
    doc.InsertTextInParagraph(par, 0, nullptr, text);
  }
}
