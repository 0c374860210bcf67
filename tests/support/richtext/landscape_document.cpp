#include "tests/support/richtext/landscape_document.h"

namespace {

constexpr int kParagraphs = 120;

}  // namespace

std::string LandscapeRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw15840\\paperh12240\\landscape"
      "\\margl1440\\margr1440\\margt1440\\margb1440\\margf720{\\footer Page}\n";
  for (int i = 1; i <= kParagraphs; ++i)
    rtf += "Line " + std::to_string(i) + "a\\line Line " + std::to_string(i) + "b\\par\n";
  return rtf + "}";
}

std::vector<std::string> LandscapeLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= kParagraphs; ++i)
    for (const char* half : {"a", "b"}) lines.push_back("Line " + std::to_string(i) + half);
  return lines;
}
