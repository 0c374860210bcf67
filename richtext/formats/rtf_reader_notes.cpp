// Footnotes: the record beside the text, the character in the text that stands for it, and the
// footnote's plain text.
#include "richtext/formats/rtf_control_words.h"
#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wprtf_text.h"

using namespace rtf;

namespace {

// What a footnote begins with, and what stands in for a mark when there is nothing to take.
constexpr char kNewFootnoteMark = '#';
constexpr char kMissingMark = '?';

}  // namespace

void TWPRtfReader::StartFootnote() {
  TFootnoteRec* footnote = AddFootnote(*RtfText, kNewFootnoteMark, 1, {});
  if (footnote == nullptr) {
    Destination_ = dsSkip;
    return;
  }
  // The character written last becomes the footnote's character. An object placeholder or another
  // footnote's character stands for its own record, so a mark of its own is put in instead.
  const bool taken = LinePos > 0 && (CurLine->Attrs[LinePos - 1].Style & (afsIsObject | afsIsFootnote)) != 0;
  if (LinePos == 0 || taken) StoreChar(static_cast<std::uint8_t>(kMissingMark), TextAttr());
  TAttr& attr = CurLine->Attrs[LinePos - 1];
  attr.Style = (attr.Style | afsIsFootnote) & ~afsSuper;
  attr.Tag = footnote->Id;
  footnote->Mark = CurLine->Text[static_cast<std::size_t>(LinePos - 1)];
  Footnote_ = footnote;
  FootnoteSkipped_ = 0;
  Destination_ = dsFootnote;
}

void TWPRtfReader::FootnoteChar(int c) {
  if (Footnote_ == nullptr) return;
  std::string& text = Footnote_->Text;
  // The footnote repeats its mark before its text, often after a tab or a blank.
  if (text.empty()) {
    if (c == '\t') return;
    if (c == ' ' || (c == static_cast<std::uint8_t>(Footnote_->Mark) && FootnoteSkipped_ != 1)) {
      ++FootnoteSkipped_;
      return;
    }
  }
  if (c == kLineBreakChar) c = ' ';
  if (c < ' ' && c != '\t') return;
  text += static_cast<char>(c);
}

void TWPRtfReader::FootnoteMarkWord() {
  // Inside a footnote the word repeats the mark, which is not part of the footnote's text.
  if (Destination_ != dsBody && Destination_ != dsHeader && Destination_ != dsFooter) return;
  if (CurLine->Attrs == nullptr) return;
  PutChar(kNewFootnoteMark);
}
