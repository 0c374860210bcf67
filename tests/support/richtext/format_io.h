#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/memory_stream.h"
#include "richtext/model/custom_text_reader.h"
#include "richtext/model/custom_text_writer.h"
#include "richtext/model/wprtf_text.h"

// Reading a whole text into a document and writing a whole document, as the document's load and
// save do, with any of the format readers and writers.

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

// Reads `text` into the document with a reader of the given class in its default settings.
template <class TReader>
std::uint8_t ReadWhole(TWPRTFText& doc, std::string_view text) {
  TReader reader;
  return ReadDocument(doc, reader, text);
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

// Bytes as the lower-case hexadecimal digits RTF carries binary data in.
inline std::string HexDigits(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<std::uint8_t>(c) >> 4];
    hex += kDigits[static_cast<std::uint8_t>(c) & 0xF];
  }
  return hex;
}
