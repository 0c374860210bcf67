#include "tests/support/richtext/three_page_document.h"

#include "richtext/model/special_text_property.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"

void BuildThreePageDocument(TWPRTFText& doc, bool headerAndFooter) {
  constexpr int kInch = 1440;
  TTextHeader& header = doc.Header;
  header.SetPageWidth(8 * kInch + kInch / 2);
  header.SetPageHeight(11 * kInch);
  header.SetLeftMargin(kInch);
  header.SetRightMargin(kInch);
  header.SetTopMargin(kInch);
  header.SetBottomMargin(kInch);
  header.SetMarginHeader(kInch / 2);
  header.SetMarginFooter(kInch / 2);
  BuildDocument(doc, "one/<pb>two/<pb>three");
  if (!headerAndFooter) return;
  doc.GetSpecialText(srAllPages, kHeaderText)->SetParagraphs(BuildChain("head", false));
  doc.GetSpecialText(srAllPages, kFooterText)->SetParagraphs(BuildChain("foot", false));
}
