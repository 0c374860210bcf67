// The character set of the page the HTML reader reads.
#include <array>

#include "base/ansi_string.h"
#include "base/utf8_text.h"
#include "richtext/formats/html_reader.h"

namespace {

constexpr std::array<std::uint8_t, 3> kUtf8Mark = {0xEF, 0xBB, 0xBF};
// A processing instruction longer than this is no XML declaration; the rest is skipped.
constexpr std::size_t kMaxProcessingInstruction = 200;

}  // namespace

void TWPHTMLReader::ReadByteOrderMark() {
  int taken = 0;
  bool marked = true;
  for (const std::uint8_t expected : kUtf8Mark) {
    const int c = ReadByte();
    if (c >= 0) ++taken;
    if (c != expected) {
      marked = false;
      break;
    }
  }
  if (marked) {
    DeclareCharset("utf-8");
    return;
  }
  while (taken-- > 0) UnreadByte();
}

void TWPHTMLReader::MetaTag() {
  if (const char* charset = GetAttribute("CHARSET")) {
    DeclareCharset(charset);
    return;
  }
  const char* equiv = GetAttribute("HTTP-EQUIV");
  const char* content = GetAttribute("CONTENT");
  if (equiv != nullptr && content != nullptr && SameText(equiv, "content-type"))
    DeclareCharset(DeclaredValue(content, "charset"));
}

// "<?xml version="1.0" encoding="utf-8"?>" and other processing instructions are no text; the XML
// declaration may name the page's character set.
void TWPHTMLReader::ProcessingInstruction() {
  std::string text;
  int c = ReadByte();
  for (; c > 0 && c != '>'; c = ReadByte())
    if (text.size() < kMaxProcessingInstruction) text += static_cast<char>(c);
  // A byte 0 ends the page, also inside an instruction.
  if (c == 0) UnreadByte();
  if (text.size() >= 3 && SameText(std::string_view(text).substr(0, 3), "xml"))
    DeclareCharset(DeclaredValue(text, "encoding"));
}

void TWPHTMLReader::DeclareCharset(std::string_view name) {
  if (!CharsetDeclared_) CharsetDeclared_ = Decoder_.SetCharsetName(name);
}

// A page that declares nothing and whose text is well-formed UTF-8 with letters above 127 is UTF-8:
// text of a code page almost never is. A declaration further on still has the last word.
void TWPHTMLReader::DetectUtf8() {
  if (CharsetDeclared_) return;
  SyncStream();
  if (StreamHoldsUtf8Text(*Stream, true)) Decoder_.SetCharsetName("utf-8");
}
