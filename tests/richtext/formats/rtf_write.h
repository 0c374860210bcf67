#pragma once

#include <cstdint>
#include <string>

#include "base/memory_stream.h"
#include "richtext/formats/rtf_writer.h"

// Writes the whole document as RTF as the document's save does; `result` receives the answer of the
// step that ended the write.
inline std::string WriteRtf(TWPRTFText& doc, std::uint8_t* result = nullptr) {
  TWPRTFWriter writer;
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

// The braces of RTF balance: every group opened is closed, none closes below the outermost.
inline bool BracesBalance(const std::string& rtf) {
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}' && --depth < 0) return false;
  }
  return depth == 0;
}
