#include "apps/spelllib/plain_text_copy.h"

#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text.h"

namespace {

constexpr std::string_view ParagraphBreak = "\r\n";
constexpr WrtStyle NotReadMarks = afsHidden | afsDelete | afsIsObject | afsIsRTFCode;

bool IsRead(const TLine& line, int index) {
  return !line.Attrs || (line.Attrs[index].Style & NotReadMarks) == 0;
}

// Hands the plain text to a sink in order; stops when the sink refuses a piece.
template <class TSink>
void WalkPlainText(const TWPRTFText& doc, TSink&& sink) {
  const TParagraph* first = doc.BodyFirstPar != nullptr ? doc.BodyFirstPar : doc.FirstPar;
  bool anyParagraph = false;
  for (const TParagraph* par = first; par != nullptr; par = par->Next) {
    if ((par->Flags & parHidden) != 0) continue;
    if (anyParagraph && !sink(ParagraphBreak)) return;
    anyParagraph = true;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      for (int i = 0; i < line->Length; ++i) {
        if (IsRead(*line, i) && !sink(std::string_view(&line->Text[i], 1))) return;
      }
    }
  }
}

}  // namespace

std::int64_t PlainTextLength(const TWPRTFText& doc) {
  std::int64_t count = 0;
  WalkPlainText(doc, [&count](std::string_view piece) {
    count += static_cast<std::int64_t>(piece.size());
    return true;
  });
  return count;
}

std::int64_t CopyPlainText(const TWPRTFText& doc, std::span<char> buffer) {
  std::size_t count = 0;
  WalkPlainText(doc, [&](std::string_view piece) {
    if (buffer.size() - count < piece.size()) return false;
    for (char c : piece) buffer[count++] = c;
    return true;
  });
  if (count < buffer.size()) buffer[count] = '\0';
  return static_cast<std::int64_t>(count);
}

std::string GetPlainText(const TWPRTFText& doc) {
  std::string text(static_cast<std::size_t>(PlainTextLength(doc)), '\0');
  CopyPlainText(doc, text);
  return text;
}
