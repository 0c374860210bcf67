#pragma once

#include <cstdint>

#include "richtext/model/wprtf_text.h"

// Edits as the editing layer makes them: each records its undo steps first, then changes the
// document at its cursor (or the given paragraph). Tests and the fuzzer drive undo and redo with them.
namespace recorded {

// Reported kinds the edits hand to SaveUndo; the model only stores and reports them.
constexpr TWPUndoKind kTyping = 1;
constexpr TWPUndoKind kStructure = 2;
constexpr TWPUndoKind kFormat = 3;

void TypeChar(TWPRTFText& doc, char c);
// Deletes the character after the cursor, joining the next paragraph at a paragraph's end.
void DeleteChar(TWPRTFText& doc);
void SplitParagraph(TWPRTFText& doc);
// Deletes between the anchor and end of the selection, which is then cleared.
void DeleteSelection(TWPRTFText& doc);
void PasteChain(TWPRTFText& doc, TParagraphChain chain);
// Sets one property group of the cursor paragraph: kind is one of the property step kinds.
void SetProperty(TWPRTFText& doc, std::uint8_t kind, int value);

}  // namespace recorded
