#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/memory_stream.h"
#include "richtext/formats/html_reader.h"
#include "richtext/formats/html_writer.h"
#include "richtext/model/wprtf_text.h"
#include "tests/richtext/formats/double_byte_character.h"

// Writes the whole document as HTML as the document's save does; `result` receives the last step's
// answer.
inline std::string WriteHtml(TWPRTFText& doc, std::uint8_t* result = nullptr) {
  TWPHTMLWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  writer.NoNullChar = true;
  TMemoryStream out;
  writer.Init();
  std::uint8_t status = writer.WriteHead(out);
  if (status == kWriteDone) status = writer.WriteBody(out);
  if (status == kWriteDone) status = writer.WriteTail(out);
  if (result != nullptr) *result = status;
  return std::string(out.View());
}

// The words a reader of the document sees: runs of characters above the space other than no-break
// spaces, a double-byte pair as one letter even where its bytes stand in two line records, as the
// layout and the writer join them; hidden characters and object placeholders are left out (they neither make
// nor end a word: in the tag-field mode the writer's own span tags come back as fields between letters).
inline std::vector<std::string> VisibleWords(const TWPRTFText& doc) {
  std::vector<std::string> words(1);
  auto gap = [&] {
    if (!words.back().empty()) words.emplace_back();
  };
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    int carried = 0;  // the bytes of the record before's last letter that open this one
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      int i = std::exchange(carried, 0);
      for (; i < line->Length; ++i) {
        const auto c = static_cast<unsigned char>(line->Text[static_cast<std::size_t>(i)]);
        if (line->Attrs && (line->Attrs[i].Style & (afsHidden | afsIsObject))) continue;
        if (const TDoubleByteLetter letter = DoubleByteLetterAt(doc, *line, i, true); !letter.Utf8.empty()) {
          words.back() += letter.Utf8;
          i += letter.Length - 1;
          continue;
        }
        if (c > ' ' && c != 160)
          words.back() +=
              SingleByteLetter(doc, line->Attrs ? &line->Attrs[i] : nullptr, static_cast<char>(c));
        else
          gap();
      }
      carried = i - line->Length;
    }
    gap();
  }
  words.pop_back();
  return words;
}
