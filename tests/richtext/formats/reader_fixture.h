#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/wprtf_text.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/model_invariants.h"

// Runs a reader as the document does for a whole load: into the document's emptied first paragraph
// (or, with `insert`, into a free-standing chain that is then freed). The answer is the reader's
// result code.
inline std::uint8_t ReadDocument(TWPRTFText& doc, TWPCustomTextReader& reader, std::string_view bytes,
                                 bool insert = false) {
  TMemoryStream stream{bytes};
  reader.RtfText = &doc;
  reader.Header = &doc.Header;
  reader.CurrentAttr = doc.CurrentAttr;
  reader.CurPar = insert ? nullptr : doc.FirstPar;
  reader.InsertMode = insert;
  TParagraph* first = nullptr;
  reader.Parse(stream, first);
  if (insert) doc.FreeParagraphChain(first);
  return reader.Result;
}
