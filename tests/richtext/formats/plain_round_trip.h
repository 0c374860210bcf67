#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/formats/text_reader.h"
#include "richtext/formats/text_writer.h"
#include "richtext/model/no_break_chars.h"
#include "richtext/model/wprtf_text.h"
#include "tests/richtext/formats/double_byte_character.h"
#include "tests/support/richtext/format_io.h"

// The words of a document (runs of characters above the space), in order and in UTF-8, each
// character taken in the code page of its run's font, a double-byte pair as one. A footnote's
// character stands for the footnote, which plain text leaves out, so it neither makes nor ends a word.
inline std::vector<std::string> DocumentWords(const TWPRTFText& doc) {
  std::vector<std::string> words(1);
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    int carried = 0;  // the bytes of the record before's last letter that open this one
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      int i = std::exchange(carried, 0);
      for (; i < line->Length; ++i) {
        const TAttr* attr = line->Attrs ? &line->Attrs[i] : nullptr;
        if (attr != nullptr && (attr->Style & afsIsFootnote)) continue;
        if (const TDoubleByteLetter letter = DoubleByteLetterAt(doc, *line, i, true); !letter.Utf8.empty()) {
          words.back() += letter.Utf8;
          i += letter.Length - 1;
          continue;
        }
        // The document's own no-break characters are the page's hyphen and no-break space to a
        // reader of plain text in a code page.
        const char c = InPageNoBreakByte(line->Text[static_cast<std::size_t>(i)]);
        if (static_cast<unsigned char>(c) > ' ') {
          words.back() += SingleByteLetter(doc, attr, c);
        } else if (!words.back().empty()) {
          words.emplace_back();
        }
      }
      carried = i - line->Length;
    }
    if (!words.back().empty()) words.emplace_back();
  }
  words.pop_back();
  return words;
}

// Writes the whole document as the document's save does (to a file, or for the clipboard); `result`
// receives the last step's answer.
inline std::string WritePlainText(TWPRTFText& doc, bool noNullChar, std::uint8_t& result,
                                  bool savingToFile = false) {
  TWPTextWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  writer.NoNullChar = noNullChar;
  writer.SavingToFile = savingToFile;
  TMemoryStream text;
  writer.Init();
  result = writer.WriteHead(text);
  if (result == kWriteDone) result = writer.WriteBody(text);
  if (result == kWriteDone) result = writer.WriteTail(text);
  return std::string(text.View());
}

// Writes the document as plain text and reads that back into a new document; the words of the
// copy, which must equal the original's.
inline std::vector<std::string> WordsAfterPlainRoundTrip(TWPRTFText& doc) {
  std::uint8_t result = 0;
  const std::string bytes = WritePlainText(doc, true, result);
  TWPRTFText copy;
  copy.DBCSMode = doc.DBCSMode;
  ReadWhole<TWPTextReader>(copy, bytes);
  return DocumentWords(copy);
}
