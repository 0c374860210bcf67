#pragma once

class TWPRTFTextIo;
struct TParagraph;

// The paragraph dialog's preview text: the edited text's paragraphs from `first` on, at most
// `count` and each whole with all its lines, followed by the sample paragraphs the dialog shows
// them against. The edited text's cursor is left where it was.
void FillParagraphPreview(TWPRTFTextIo& preview, TWPRTFTextIo& source, TParagraph* first, int count);

// Keeps every preview paragraph's indents and spacing within what a small window can lay out:
// indents that leave no room for a letter, or spacing that pulls lines over each other, would
// draw the text as scattered letters. Only the preview's copies change.
void KeepPreviewLayoutSane(TWPRTFTextIo& preview);
