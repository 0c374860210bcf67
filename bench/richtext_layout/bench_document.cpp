#include "bench/richtext_layout/bench_document.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "richtext/layout/wprtf_text_paint.h"

namespace {

constexpr int kParagraphLength = 100;
constexpr int kTableEvery = 50;
constexpr int kTabEvery = 7;
constexpr int kTypedOffset = 5;

struct TBenchWindow : TEditorHost {
  int ClientWidth() const override { return TBenchDocument::kWindowWidth; }
  int ClientHeight() const override { return TBenchDocument::kWindowHeight; }
  bool PostChangeMessage() override { return true; }
};

}  // namespace

std::string ReadBenchProse(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string prose = text.str();
  std::replace(prose.begin(), prose.end(), '\n', ' ');
  std::replace(prose.begin(), prose.end(), '\r', ' ');
  if (prose.size() < kParagraphLength) prose = std::string(kParagraphLength * 2, 'x');
  return prose;
}

double BenchPercentile(std::vector<double>& times, int percent) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[std::min(times.size() - 1, times.size() * static_cast<std::size_t>(percent) / 100)];
}

struct TBenchDocument::TImpl {
  TBenchWindow Window;
  TWPRTFTextPaint Doc;
  TParagraph* Typing = nullptr;
};

TBenchDocument::TBenchDocument(TCustomCanvas& canvas, const std::string& prose,
                               const std::function<std::string(int)>& fontName)
    : Impl_(std::make_unique<TImpl>()) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  doc.SetCanvas(&canvas);
  doc.Host = &Impl_->Window;
  for (int f = 0; f < kFonts; ++f) doc.Header.AddFontName(fontName(f));
  std::size_t at = 0;
  TParagraph* par = doc.FirstPar;
  for (int n = 0; n < kParagraphs; ++n) {
    if (at + kParagraphLength > prose.size()) at = 0;
    std::string text = prose.substr(at, kParagraphLength);
    at += kParagraphLength;
    if (n % kTabEvery == 0) text[10] = '\t';
    if (n > 0) doc.InsertParagraph(par, kParagraphLength);
    TAttr attr;
    attr.Font = static_cast<std::uint8_t>(n % kFonts);
    attr.Size = static_cast<std::uint8_t>(9 + n % 3);
    doc.InsertTextInParagraph(par, 0, &attr, text);
    if (n % kTableEvery == 0 && n > 0) {
      par->Flags |= parInTable | parCellHasPrev;
      par->Prev->Flags |= parInTable | parCellHasNext;
    }
  }
  doc.FormatAll();
  Impl_->Typing = doc.ParagraphByIndex(kParagraphs / 2);
}

TBenchDocument::~TBenchDocument() = default;

TWPRTFTextPaint& TBenchDocument::Doc() {
  return Impl_->Doc;
}

void TBenchDocument::ShowTypingPlace() {
  Impl_->Doc.YOffset = Impl_->Typing->FirstLine->Y;
}

void TBenchDocument::TypeCharacter() {
  EnterCharacter();
  PaintWindow();
}

void TBenchDocument::PaintWindow() {
  Impl_->Doc.PaintWindow();
}

int TBenchDocument::FontCacheMisses() {
  return Impl_->Doc.FontCacheMisses();
}

void TBenchDocument::SetDoubleBuffering(bool on) {
  TWPRTFTextPaint& doc = Impl_->Doc;
  if (on)
    doc.ViewOptions |= wpUseFullScreenDoubleBuffer;
  else
    doc.ViewOptions &= ~static_cast<TWPViewOptions>(wpUseFullScreenDoubleBuffer);
}

void TBenchDocument::EnterCharacter() {
  TWPRTFTextPaint& doc = Impl_->Doc;
  TParagraph* par = Impl_->Typing;
  doc.InsertChar(par, par->FirstLine, 'x', kTypedOffset);
  doc.MeasureParagraph(par);
  doc.BreakParagraph(par, true);
  doc.LayoutChanged(par, par);
}

void TBenchDocument::RemoveTypedCharacter() {
  TWPRTFTextPaint& doc = Impl_->Doc;
  TParagraph* par = Impl_->Typing;
  doc.DeleteChar(par, par->FirstLine, kTypedOffset);
  doc.MeasureParagraph(par);
  doc.BreakParagraph(par, true);
  doc.LayoutChanged(par, par);
}
