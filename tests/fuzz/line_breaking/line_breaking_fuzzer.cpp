// Random paragraphs (text in several old lines, widths, tabs, alignment, double-byte marks, the
// cursor and a selection) broken into lines, with the breaker's promises checked: the lines hold
// the text, none is empty but a lone one, none passes the line limit or (without no-wrap) the
// width but by hanging blanks and tabs or a forced first character, positions keep their
// characters, and breaking again changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "richtext/layout/line_breaker.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

constexpr int kMaxOldLines = 6;
constexpr int kMaxChunk = 400;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

int Offset(const TParagraph* par, const TTextPosition& pos) {
  if (pos.Par != par) return -1;
  int at = 0;
  for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next) {
    if (line == pos.Line) return at + pos.Pos;
    at += line->Length;
  }
  return -1;
}

// Gives the line the text, with attributes in their first state; the caller fills them in place.
TAttr* SetLine(TWPRTFTextIo& doc, TLine* line, const std::string& text) {
  const int capacity = static_cast<int>(text.size()) + 4;
  doc.AllocLineChars(line, capacity);
  doc.AllocLineAttrs(line, capacity);
  std::memcpy(line->Text.get(), text.data(), text.size());
  line->Length = static_cast<std::uint16_t>(text.size());
  return line->Attrs.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  TWPRTFTextIo doc;
  doc.Header.XPixelsPerInch = doc.Header.YPixelsPerInch = 96;
  doc.Header.SetLeftMargin(0);
  doc.Header.SetRightMargin(0);
  doc.Header.SetPageWidth(data.ConsumeIntegralInRange(0, 20000));
  doc.Header.SetDefaultTabstop(data.ConsumeIntegralInRange(-100, 1500));
  TParagraph* par = doc.FirstPar;
  par->Align = static_cast<TParAlign>(data.ConsumeIntegralInRange(0, 3));
  if (data.ConsumeBool()) par->Flags |= parNoWordWrap;
  par->FirstIndent = data.ConsumeIntegralInRange<std::int16_t>(-2000, 2000);
  par->LeftIndent = data.ConsumeIntegralInRange<std::int16_t>(-500, 3000);
  TLineBreaker::TOptions options;
  options.DBCSMode = data.ConsumeIntegralInRange<std::uint32_t>(0, 15);
  // A line at the real limit would cost a hundred short inputs, and the fuzzer keeps such inputs and
  // their offspring: a limit within the text's reach breaks lines at it just the same.
  if (data.ConsumeBool()) options.LineLimit = data.ConsumeIntegralInRange(2, kMaxChunk);

  std::string all;
  const int oldLines = data.ConsumeIntegralInRange(1, kMaxOldLines);
  TLine* line = par->FirstLine;
  for (int k = 0; k < oldLines; ++k) {
    const std::string text = data.ConsumeRandomLengthString(kMaxChunk);
    if (k > 0) doc.InsertLine(line, 1);
    TAttr* attrs = SetLine(doc, line, text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      attrs[i].Width = data.ConsumeIntegralInRange<std::int16_t>(0, 40);
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c >= 0xE0 && i + 1 < text.size()) {
        attrs[i].Style |= afsDBCSOne;
        attrs[i + 1].Style |= afsDBCSTwo;
        attrs[i + 1].Width = data.ConsumeIntegralInRange<std::int16_t>(0, 40);
        ++i;
      }
    }
    all += text;
  }
  const int total = static_cast<int>(all.size());
  auto place = [&](TTextPosition& pos) {
    int at = data.ConsumeIntegralInRange(0, total);
    for (TLine* l = par->FirstLine; l != nullptr; l = l->Next) {
      if (at <= l->Length || l->Next == nullptr) {
        pos = {par, l, std::min<int>(at, l->Length)};
        return;
      }
      at -= l->Length;
    }
  };
  place(doc.Cursor);
  place(doc.SelAnchor);
  place(doc.SelEnd);
  const int cursor = Offset(par, doc.Cursor);
  const int anchor = Offset(par, doc.SelAnchor);
  const int end = Offset(par, doc.SelEnd);

  TLineBreaker breaker(doc);
  breaker.Break(par, false, options);

  std::string dealt;
  const bool noWrap = (par->Flags & parNoWordWrap) != 0;
  for (TLine* l = par->FirstLine; l != nullptr; l = l->Next) {
    dealt.append(l->Text.get(), l->Length);
    Check(l->Length <= options.LineLimit, "line limit");
    Check(l->Length > 0 || (l == par->FirstLine && l->Next == nullptr), "empty line");
    if (noWrap || l->Next == nullptr) continue;
    // The width up to the last character that is not a blank or a tab.
    const int limit = doc.LineAvailable(par, l == par->FirstLine);
    int x = 0;
    int visibleEnd = 0;
    int visibleCount = 0;
    for (int i = 0; i < l->Length; ++i) {
      x += std::max<int>(0, l->Attrs[i].Width);
      const char c = l->Text[i];
      if (c != ' ' && c != '\t' && c != '\n') {
        visibleEnd = x;
        ++visibleCount;
      }
    }
    const bool forced = visibleCount <= 1 || (visibleCount == 2 && (l->Attrs[0].Style & afsDBCSOne));
    Check(visibleEnd <= limit || forced, "width");
  }
  Check(dealt == all, "text");
  Check(Offset(par, doc.Cursor) == cursor, "cursor");
  Check(Offset(par, doc.SelAnchor) == anchor, "anchor");
  Check(Offset(par, doc.SelEnd) == end, "selection end");
  Check(breaker.Break(par, true, options) == 0, "breaking again");
  return 0;
}
