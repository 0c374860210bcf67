// Random documents written as RTF: the braces of the output balance, and the RTF reader gives the
// same document back. Names and texts are full of braces, backslashes and bytes outside ASCII.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "richtext/formats/rtf_reader.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

namespace {

constexpr int kMaxParagraphs = 10;
constexpr int kMaxPieces = 6;
constexpr int kMaxCells = 3;
constexpr int kRowUnits = 255;

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// One footnote record stands behind one character.
std::string RandomText(FuzzedDataProvider& data, bool& footnoteUsed) {
  static constexpr const char* kPieces[] = {"ab", "\\{", "\\}", "\\\\", "\xE9\x96", "\t", " ", "x y", ";"};
  std::string text;
  const int pieces = data.ConsumeIntegralInRange(0, kMaxPieces);
  for (int i = 0; i < pieces; ++i) {
    const int kind = data.ConsumeIntegralInRange(0, 9);
    if (kind < static_cast<int>(std::size(kPieces))) {
      text += kPieces[kind];
      continue;
    }
    static constexpr const char* kRuns[] = {"{B:", "{H:", "{P:", "{K0:", "{A2:", "{I3:", "{F1:"};
    std::size_t run = data.ConsumeIntegralInRange<std::size_t>(0, std::size(kRuns) - 1);
    if (run == std::size(kRuns) - 1 && footnoteUsed) run = 0;
    footnoteUsed = footnoteUsed || run == std::size(kRuns) - 1;
    text += kRuns[run];
    text += "m}";
  }
  return text;
}

// A name from the same hostile pieces.
std::string RandomName(FuzzedDataProvider& data) {
  static constexpr const char* kPieces[] = {"n", "{", "}", "\\", "\xE9", "a b", ";"};
  std::string name = "x";
  const int pieces = data.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < pieces; ++i)
    name += kPieces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
  return name;
}

std::string RandomRow(FuzzedDataProvider& data, bool& footnoteUsed) {
  const int cells = data.ConsumeIntegralInRange(1, kMaxCells);
  std::string row;
  int left = 0;
  for (int c = 0; c < cells; ++c) {
    const int width = c + 1 < cells ? kRowUnits / cells : kRowUnits - left;
    if (c > 0) row += '/';
    row += "<cell";
    if (c > 0) row += ",prev";
    if (c + 1 < cells) row += ",next";
    row += ",w=" + std::to_string(width) + ",l=" + std::to_string(left) + ">";
    row += RandomText(data, footnoteUsed);
    left += width;
  }
  return row;
}

std::string RandomNotation(FuzzedDataProvider& data) {
  static constexpr const char* kProps[] = {"",      "<prot>",   "<keep>",          "<flags=128>", "<pb>",
                                           "<hid>", "<li=300>", "<align=2,sb=60>", "<brd,bf=61>", "<id=5>"};
  std::string text;
  bool footnoteUsed = false;
  bool endsInRow = false;
  const int paragraphs = data.ConsumeIntegralInRange(1, kMaxParagraphs);
  for (int p = 0; p < paragraphs; ++p) {
    if (p > 0) text += '/';
    endsInRow = data.ConsumeIntegralInRange(0, 5) == 0;
    if (endsInRow) {
      text += RandomRow(data, footnoteUsed);
      continue;
    }
    text += kProps[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kProps) - 1)];
    text += RandomText(data, footnoteUsed);
  }
  // A document read from RTF always has a paragraph after its last row.
  return endsInRow ? text + "/end" : text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  TWPRTFTextIo doc;
  doc.ExtendedColorMode = data.ConsumeBool();
  const std::string notation = RandomNotation(data);
  try {
    BuildDocument(doc, notation);
  } catch (...) {
    return 0;
  }
  doc.BookmarkNames.Add(RandomName(data));
  AddFootnote(doc, '*', data.ConsumeIntegralInRange(0, 3), RandomName(data));
  doc.Header.Title = RandomName(data);
  const std::string rtf = WriteRtf(doc);
  if (!BracesBalance(rtf)) Fail("braces do not balance", rtf);
  TWPRTFText back;
  back.ExtendedColorMode = doc.ExtendedColorMode;
  TWPRtfReader reader;
  ReadDocument(back, reader, rtf);
  if (const std::string fault = CheckModelInvariants(back); !fault.empty()) Fail("invariant broken", fault);
  const std::string expected = DumpChain(doc.FirstPar);
  const std::string got = WithoutTableKeys(DumpChain(back.FirstPar));
  if (got != expected) Fail("read back differs", notation + "\n" + got + "\n" + expected + "\n" + rtf);
  if (back.Header.Title != doc.Header.Title) Fail("title differs", rtf);
  return 0;
}
