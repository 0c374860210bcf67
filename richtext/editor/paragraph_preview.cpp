#include "richtext/editor/paragraph_preview.h"

#include <algorithm>
#include <cstdint>

#include "richtext/editor/component_text.h"
#include "richtext/model/chain_links.h"
#include "richtext/model/par_props.h"
#include "richtext/model/paragraph.h"
#include "richtext/model/wprtf_text_io.h"

namespace {

// The text the dialog's changes are seen against, in the interface language: it keeps its own
// format.
struct TSampleParagraph {
  int Id;
  const char* English;
};
constexpr TSampleParagraph kSampleParagraphs[] = {
    {52086,
     "This paragraph follows the ones the dialog formats and keeps its own indents and spacing, so "
     "that a change shows against it."},
    {52087, "Here the sample text goes on with a second paragraph of a few lines."},
};

// The largest indent the preview lays out on each side, and the largest space before, after or
// between lines: two inches.
constexpr int kPreviewMaxTwips = 2880;
// Line spacing as a multiple, in 240ths of a line: from a tenth of a line to three lines.
constexpr int kPreviewMinMultiple = 24;
constexpr int kPreviewMaxMultiple = 720;

// The sample paragraphs come from a document of their own, so that they keep their own plain format
// whatever the paragraph before them has; an empty last paragraph copied before them stays.
void AppendSample(TWPRTFTextIo& preview) {
  TWPRTFTextIo sample;
  TParagraph* par = nullptr;
  for (const TSampleParagraph& sampleParagraph : kSampleParagraphs) {
    TParProps props;
    props.Text = ComponentText(sampleParagraph.Id, sampleParagraph.English);
    sample.AppendParagraph(par, props);
  }
  TWPRTFTextIo* const copySource = preview.CopySource;
  const bool forceNew = preview.ForceNewParagraph;
  preview.CopySource = &sample;
  preview.ForceNewParagraph = true;
  preview.AppendParagraphs(sample.FirstPar, nullptr);
  preview.CopySource = copySource;
  preview.ForceNewParagraph = forceNew;
}

}  // namespace

void FillParagraphPreview(TWPRTFTextIo& preview, TWPRTFTextIo& source, TParagraph* first, int count) {
  const auto cursor = source.Cursor;
  TWPRTFTextIo* const copySource = preview.CopySource;
  preview.CopySource = &source;
  // Each take copies one line and moves the cursor on; a paragraph is whole once it has left it
  // (a table row is taken at once, and the cursor skips past it).
  bool more = first != nullptr && first->FirstLine != nullptr;
  if (more) source.Cursor = {first, first->FirstLine, 0};
  for (int i = 0; i < count && more; ++i) {
    const TParagraph* par = source.Cursor.Par;
    do more = preview.TakeParagraph(source);
    while (more && source.Cursor.Par == par);
  }
  preview.CopySource = copySource;
  source.Cursor = cursor;
  AppendSample(preview);
}

void KeepPreviewLayoutSane(TWPRTFTextIo& preview) {
  const auto sane = [](std::int16_t& value, int low, int high) {
    value = static_cast<std::int16_t>(std::clamp<int>(value, low, high));
  };
  for (TParagraph* par = preview.FirstPar; par != nullptr; par = par->Next) {
    sane(par->LeftIndent, 0, kPreviewMaxTwips);
    sane(par->RightIndent, 0, kPreviewMaxTwips);
    // A hanging first line starts at the window's edge at the most.
    sane(par->FirstIndent, -par->LeftIndent, kPreviewMaxTwips);
    sane(par->SpaceBefore, 0, kPreviewMaxTwips);
    sane(par->SpaceAfter, 0, kPreviewMaxTwips);
    if ((par->Flags & parSpacingMultiple) != 0)
      sane(par->LineSpacing, kPreviewMinMultiple, kPreviewMaxMultiple);
    else
      sane(par->LineSpacing, -kPreviewMaxTwips, kPreviewMaxTwips);
  }
}
