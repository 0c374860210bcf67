// Comments a page keeps as footnotes, and the body's background noted as one.
#include "richtext/formats/html_reader.h"
#include "richtext/formats/wpo_html_text.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr char kCommentMark = '!';

}  // namespace

TFootnoteRec* TWPHTMLReader::AddCommentFootnote(std::string_view text) {
  if (InHead_ || CurLine->Attrs == nullptr) return nullptr;
  TFootnoteRec* footnote = AddFootnote(*RtfText, kCommentMark, ++CommentCounter_, text);
  if (footnote == nullptr) return nullptr;
  FlushSpaces();
  TAttr attr = CurrentAttr;
  attr.Style = (attr.Style | afsIsFootnote) & ~(afsIsInsertpoint | afsAutomatic);
  if (HTMLCommentMode == shcHiddenFootnote) attr.Style |= afsHidden;
  attr.Tag = footnote->Id;
  StoreMarkChar(static_cast<std::uint8_t>(kCommentMark), attr);
  return footnote;
}

void TWPHTMLReader::CommentFootnote(const std::string& comment) {
  // The comment is HTML and is written back as it was read, its closing ">" included.
  if (TFootnoteRec* footnote = AddCommentFootnote({}); footnote != nullptr) footnote->HTMLText = comment;
}

void TWPHTMLReader::BodyBackground(std::string_view value) {
  // The document keeps no background picture, so the page's choice travels as a footnote and is
  // not loaded. Its HTML is the tag itself, so a page written from the document names the same
  // background. The value comes with its entities decoded, so the tag escapes it again: a quote,
  // "<" or ">" written raw would end the value or the tag early when the page is read back.
  if (TFootnoteRec* footnote = AddCommentFootnote("body background=\"" + std::string(value) + "\"");
      footnote != nullptr)
    footnote->HTMLText = "<body background=" + HtmlQuotedValue(value) + ">";
}
