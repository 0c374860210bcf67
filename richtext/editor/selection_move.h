#pragma once

#include <string>

#include "richtext/model/text_position.h"
#include "richtext/model/wprtf_text_io.h"

class TTextAccess;
class TWPCustomTextReader;
class TWPRTFTextInput;

// Text dragged into an editor: the selection moved or copied within its own text, and whatever a
// drop brings read at the cursor.

// The undo kind a drop is recorded with.
constexpr TWPUndoKind kDragUndoKind = 11;

// Reads dropped data at the cursor with the reader; true when text went in.
bool ReadDroppedText(TWPRTFTextInput& doc, std::string data, const TWPBeforePasteEvent& beforePaste,
                     TWPCustomTextReader& reader);

// Moves the selection to `place`, or with `copy` copies it there, as one step to undo. With cells
// marked, what moves is the whole marked cells, which the move empties; otherwise the selected text,
// a cell's text going out of the cells and leaving them in their rows. Text from a table dropped
// outside one arrives as plain paragraphs at the drop point, without the table's borders. False, with
// nothing changed, without a selection, for a move onto itself, when the selection cannot be written
// or deleted whole or no reader can read it back, and for marked cells that are no run of paragraphs
// (other cells stand between). A selection that ends between the two bytes of a double-byte
// character is first widened to take the character whole, and a drop between them lands after it.
bool MoveSelection(TTextAccess& text, const TTextPosition& place, bool copy,
                   const TWPBeforePasteEvent& beforePaste);

// Copies the selection of another editor's text `source` to the cursor of `doc`, taking what a move
// within `source` would take, and removes the selection there; the source's text stays as it is.
// Table text dropped outside a table arrives as plain paragraphs, as in a move. False, with nothing
// changed, when `source` has nothing to give or its selection cannot be written or read back.
bool CopySelectionFrom(TWPRTFTextInput& source, TWPRTFTextInput& doc, const TWPBeforePasteEvent& beforePaste);
