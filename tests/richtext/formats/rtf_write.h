#pragma once

#include <cstdint>
#include <string>

#include "base/memory_stream.h"
#include "richtext/formats/rtf_writer.h"
#include "tests/support/richtext/format_io.h"

// Writes the whole document as RTF as the document's save does; `result` receives the answer of the
// step that ended the write.
inline std::string WriteRtf(TWPRTFText& doc, std::uint8_t* result = nullptr) {
  TMemoryStream out;
  const std::uint8_t status = WriteWhole<TWPRTFWriter>(doc, out);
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
