#pragma once

#include <vector>

class TWPRTFTextIo;
struct TParagraph;

// Which paragraphs a paragraph command changes, chosen the same way for every command.
enum class TParagraphTargetKind {
  MarkedCells,  // table cells are marked: every marked paragraph
  Selection,    // the paragraphs of the selection, without the excluded end paragraph
  Cursor,       // the cursor paragraph, or the paragraph of the selected object
};

struct TParagraphTargets {
  TParagraphTargetKind Kind = TParagraphTargetKind::Cursor;
  std::vector<TParagraph*> Paragraphs;  // in document order
};

// A selection spanning paragraphs whose later end stands at the very start of its paragraph does
// not really select that paragraph: commands leave it alone. Null when there is no such paragraph.
TParagraph* ExcludedEndParagraph(const TWPRTFTextIo& doc);

TParagraphTargets ParagraphTargets(const TWPRTFTextIo& doc);
