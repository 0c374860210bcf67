// Random documents (tables, page breaks, keep-together paragraphs, spacing, a header, extreme
// margins and page heights) measured, broken and laid out on fixed metrics: layout ends, lines
// outside tables move down the text, and page numbers never fall.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/special_text_property.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/richtext/document_notation.h"

namespace {

constexpr int kMaxParagraphs = 40;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

std::string RandomDocument(FuzzedDataProvider& data) {
  static constexpr const char* kProps[] = {"",           "<pb>",      "<keep>",           "<ls=480,flags=8>",
                                           "<ls=-2000>", "<sb=3000>", "<sa=900,align=3>", "<flags=256>"};
  std::string text;
  const int paragraphs = data.ConsumeIntegralInRange(1, kMaxParagraphs);
  for (int p = 0; p < paragraphs; ++p) {
    if (p > 0) text += '/';
    if (data.ConsumeIntegralInRange(0, 5) == 0) {
      // A row of two cells.
      text += "<flags=3072>" + std::string(data.ConsumeIntegralInRange(0, 60), 'c') + "/<flags=2560>" +
              std::string(data.ConsumeIntegralInRange(0, 60), 'd');
      continue;
    }
    text += kProps[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kProps) - 1)];
    const int words = data.ConsumeIntegralInRange(0, 30);
    for (int w = 0; w < words; ++w) text += std::string(data.ConsumeIntegralInRange(1, 12), 'a') + ' ';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  TRecordingCanvas canvas;
  TWPRTFTextPaint doc;
  doc.SetCanvas(&canvas);
  doc.Header.SetLeftMargin(data.ConsumeIntegralInRange(-2000, 20000));
  doc.Header.SetRightMargin(data.ConsumeIntegralInRange(-2000, 20000));
  doc.Header.SetTopMargin(data.ConsumeIntegralInRange(-2000, 30000));
  doc.Header.SetBottomMargin(data.ConsumeIntegralInRange(-2000, 30000));
  doc.Header.SetPageHeight(data.ConsumeIntegralInRange(0, 20000));
  const std::uint8_t bits[] = {0, kLayoutPageGap, 143, 191};
  doc.PageLayoutBits = bits[data.ConsumeIntegralInRange<std::size_t>(0, std::size(bits) - 1)];
  doc.PrintHeaderFooter = static_cast<TWPPrintHeaderFooter>(data.ConsumeIntegralInRange(0, 3));
  doc.KeepTables = data.ConsumeBool();
  if (data.ConsumeBool()) {
    TWPSpecialTextProperty* header = doc.GetSpecialText(srAllPages, kHeaderText);
    header->SetParagraphs(BuildChain("head/er", false));
    for (TParagraph* par = header->First; par != nullptr; par = par->Next)
      for (TLine* line = par->FirstLine; line != nullptr; line = line->Next) line->Height = 13;
  }
  BuildDocument(doc, RandomDocument(data));
  doc.FormatAll();

  int y = -1;
  int page = 0;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
      Check(line->PageNumber >= page, "page numbers fall");
      page = line->PageNumber;
      if (par->Flags & parInTable) continue;
      if (line->Y < y) std::fprintf(stderr, "y %d after %d in %s\n", line->Y, y, DumpChain(par).c_str());
      Check(line->Y >= y, "y falls");
      y = line->Y;
    }
  Check(doc.PageCount == page + 1, "page count");
  return 0;
}
