// Comments a page keeps as footnotes.
#include "richtext/formats/html_reader.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr char kCommentMark = '!';

}  // namespace

TFootnoteRec* TWPHTMLReader::AddCommentFootnote() {
  if (InHead_ || CurLine->Attrs == nullptr) return nullptr;
  TFootnoteRec* footnote = AddFootnote(*RtfText, kCommentMark, ++CommentCounter_, {});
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
  if (TFootnoteRec* footnote = AddCommentFootnote(); footnote != nullptr) footnote->HTMLText = comment;
}
