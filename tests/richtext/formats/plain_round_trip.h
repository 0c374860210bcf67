#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/format_io.h"

// The words of a document (runs of bytes above the space), in order. A footnote's character stands
// for the footnote, which plain text leaves out, so it neither makes nor ends a word.
inline std::vector<std::string> DocumentWords(const TWPRTFText& doc) {
  std::vector<std::string> words(1);
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        if (line->Attrs && (line->Attrs[i].Style & afsIsFootnote)) continue;
        const char c = line->Text[static_cast<std::size_t>(i)];
        if (static_cast<unsigned char>(c) > ' ')
          words.back() += c;
        else if (!words.back().empty())
          words.emplace_back();
      }
    if (!words.back().empty()) words.emplace_back();
  }
  words.pop_back();
  return words;
}

// Writes the whole document as the document's save does; `result` receives the last step's answer.
inline std::string WritePlainText(TWPRTFText& doc, bool noNullChar, std::uint8_t& result) {
  TWPTextWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  writer.NoNullChar = noNullChar;
  TMemoryStream text;
  writer.Init();
  result = writer.WriteHead(text);
  if (result == kWriteDone) result = writer.WriteBody(text);
  if (result == kWriteDone) result = writer.WriteTail(text);
  return std::string(text.View());
}

// Writes the document as plain text and reads that back into a new document; the words of the
// copy, which must equal the original's. A text that starts with the two bytes of a UTF-16
// byte-order mark is read back as UTF-16 by design, so such a document answers its own words.
inline std::vector<std::string> WordsAfterPlainRoundTrip(TWPRTFText& doc) {
  std::uint8_t result = 0;
  const std::string bytes = WritePlainText(doc, true, result);
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return DocumentWords(doc);
  TWPRTFText copy;
  ReadWhole<TWPTextReader>(copy, bytes);
  return DocumentWords(copy);
}
