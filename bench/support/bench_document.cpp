#include "bench/support/bench_document.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "richtext/layout/wprtf_text_paint.h"
#include "richtext/model/par_object_table.h"

namespace {

constexpr int kParagraphLength = 100;
constexpr int kTableEvery = 50;
constexpr int kTabEvery = 7;
constexpr int kTypedOffset = 5;
constexpr std::uint8_t kHalfRow = 127;  // of the 255 shares of a row's width
constexpr int kSpaceAfter = 270;        // twips: with it the text fills 500 pages on fixed metrics

// Makes `left` and the paragraph after it the two cells, half the row's width each, of a table row.
void MakeRow(TParagraph* left) {
  TParagraph* right = left->Next;
  left->Flags |= parInTable | parCellHasNext;
  right->Flags |= parInTable | parCellHasPrev;
  GetTableObject(left)->Width = kHalfRow;
  TParObjectTable* cell = GetTableObject(right);
  cell->CellLeft = kHalfRow;
  cell->Width = kHalfRow + 1;
}

// A changed paragraph is measured and broken again, and the text laid out from it.
void Rebreak(TWPRTFTextPaint& doc, TParagraph* par) {
  doc.MeasureParagraph(par);
  doc.BreakParagraph(par, true);
  doc.LayoutChanged(par, par);
}

}  // namespace

std::string ReadBenchProse(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string prose = text.str();
  std::replace(prose.begin(), prose.end(), '\n', ' ');
  std::replace(prose.begin(), prose.end(), '\r', ' ');
  if (prose.size() < kParagraphLength) prose = std::string(std::size_t{2} * kParagraphLength, 'x');
  return prose;
}

struct TBenchDocument::TImpl {
  TBenchWindow Window;
  TWPRTFTextPaint Doc;
  TParagraph* Typing = nullptr;
  int TypedAt = 0;  // where the last character was typed, from the paragraph's start
};

TParagraph* BuildBenchDocument(TWPRTFTextPaint& doc, const std::string& prose,
                               const std::function<std::string(int)>& fontName) {
  for (int f = 0; f < TBenchDocument::kFonts; ++f) doc.Header.AddFontName(fontName(f));
  std::size_t at = 0;
  TParagraph* par = doc.FirstPar;
  for (int n = 0; n < TBenchDocument::kParagraphs; ++n) {
    if (at + kParagraphLength > prose.size()) at = 0;
    std::string text = prose.substr(at, kParagraphLength);
    at += kParagraphLength;
    if (n % kTabEvery == 0) text[10] = '\t';
    if (n > 0) doc.InsertParagraph(par, kParagraphLength);
    TAttr attr;
    attr.Font = static_cast<std::uint8_t>(n % TBenchDocument::kFonts);
    attr.Size = static_cast<std::uint8_t>(9 + n % 3);
    doc.InsertTextInParagraph(par, 0, &attr, text);
    par->SpaceAfter = kSpaceAfter;
  }
  // The rows are made once every paragraph stands: a paragraph split off a cell would be a cell too.
  for (int n = kTableEvery; n < TBenchDocument::kParagraphs; n += kTableEvery)
    MakeRow(doc.ParagraphByIndex(n - 1));
  doc.FormatAll();
  // The middle paragraph follows a table row: typing goes into ordinary text.
  return doc.ParagraphByIndex(TBenchDocument::kParagraphs / 2 + 1);
}

TBenchDocument::TBenchDocument(TCustomCanvas& canvas, const std::string& prose,
                               const std::function<std::string(int)>& fontName)
    : Impl_(std::make_unique<TImpl>()) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  doc.SetCanvas(&canvas);
  doc.Host = &Impl_->Window;
  Impl_->Typing = BuildBenchDocument(doc, prose, fontName);
}

TBenchDocument::~TBenchDocument() = default;

TWPRTFTextPaint& TBenchDocument::Doc() {
  return Impl_->Doc;
}

void TBenchDocument::ShowTypingPlace() {
  Impl_->Doc.YOffset = Impl_->Typing->FirstLine->Y;
}

void TBenchDocument::TypeCharacter(char c) {
  EnterCharacter(c);
  PaintWindow();
}

void TBenchDocument::PaintWindow() {
  Impl_->Doc.PaintWindow();
}

int TBenchDocument::FontCacheMisses() {
  return Impl_->Doc.FontCacheMisses();
}

int TBenchDocument::TypingParagraphLines() {
  int lines = 0;
  for (const TLine* line = Impl_->Typing->FirstLine; line != nullptr; line = line->Next) ++lines;
  return lines;
}

void TBenchDocument::SetDoubleBuffering(bool on) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  if (on)
    doc.ViewOptions |= wpUseFullScreenDoubleBuffer;
  else
    doc.ViewOptions &= ~static_cast<TWPViewOptions>(wpUseFullScreenDoubleBuffer);
}

void TBenchDocument::EnterCharacter(char c) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  TParagraph* par = Impl_->Typing;
  // A line feed goes before the paragraph's last character, where it surely opens a line.
  Impl_->TypedAt = c == kLineFeed ? ParagraphLength(par) - 1 : kTypedOffset;
  const TAttr look = par->FirstLine->Attrs[0];
  doc.InsertTextInParagraph(par, Impl_->TypedAt, &look, std::string(1, c));
  Rebreak(doc, par);
}

void TBenchDocument::RemoveTypedCharacter() {
  TWPRTFTextPaint& doc = Impl_->Doc;
  TParagraph* par = Impl_->Typing;
  doc.DeleteTextInParagraph(par, Impl_->TypedAt, 1);
  Rebreak(doc, par);
}
