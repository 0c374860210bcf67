#pragma once

#include <cstdint>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/wprtf_text.h"

// Reading a whole text into a document and writing a whole document, as the document's load and
// save do, with any of the format readers and writers.

// Reads `text` into the document from its first paragraph on; answers the reader's result.
template <class TReader>
std::uint8_t ReadWhole(TWPRTFText& doc, std::string_view text) {
  TReader reader;
  reader.RtfText = &doc;
  reader.Header = &doc.Header;
  reader.CurPar = doc.FirstPar;
  TMemoryStream stream{text};
  TParagraph* first = nullptr;
  reader.Parse(stream, first);
  return reader.Result;
}

// Writes the whole document to `out`; answers the status of the step that ended the write.
template <class TWriter>
std::uint8_t WriteWhole(TWPRTFText& doc, TMemoryStream& out) {
  TWriter writer;
  writer.RtfText = &doc;
  writer.FromPar = doc.FirstPar;
  writer.NoNullChar = true;
  writer.Init();
  std::uint8_t status = writer.WriteHead(out);
  if (status == kWriteDone) status = writer.WriteBody(out);
  if (status == kWriteDone) status = writer.WriteTail(out);
  return status;
}
