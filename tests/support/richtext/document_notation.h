#pragma once

#include <string>
#include <string_view>

#include "richtext/model/paragraph_chain.h"

class TWPRTFText;

// A compact text notation for documents, so tests read as tables of (start, operation, expected).
//
//   /        ends a paragraph              |   ends a line of the same paragraph
//   ^        the cursor                    [ ] the selection's anchor and end (] before [ = reversed)
//   <...>    paragraph properties at the start of a paragraph, comma-separated:
//            prot hid cell pb keep brd (borders) brdx (closes a bordered group), prev and next (a
//            cell before or after in the row), mark (a marked cell), restart (a list starts again
//            here), and name=number for
//            fi li ri sb sa ls num lvl ctr style id tabs shade align flags bf (border flags); and
//            for the cell's table object w (width share) l (left share) key (table key) span
//   {XY:ab}  characters with style letters: B bold, F footnote, K bookmark, P protected, H hidden,
//            I insert point, A automatic text, D first byte of a double-byte character, E second
//            byte, W checked, M misspelled, L hyperlink; a number after the letters is the tag:
//            {I7:name} {F2:*}
//   {O5}     an object placeholder with object id 5 (records up to that id are added when missing)
//   \c       the character c itself
//
// Characters take the document's typing attribute with the given style bits and tag. The dump
// shows the same notation; it leaves out the needs-reformat flag and attribute parts other than
// those letters.

// Replaces the chain of the edited layer; the cursor goes to the start unless the text places it.
void BuildDocument(TWPRTFText& doc, std::string_view notation);
// The edited layer, with cursor and selection.
std::string DumpDocument(const TWPRTFText& doc);
// The characters of every paragraph of the edited layer, paragraphs ended by "/": no properties,
// markers or line records.
std::string PlainText(const TWPRTFText& doc);
// Any chain (a header or footer text, the saved body), without markers.
std::string DumpChain(const TParagraph* first);
// A dump without the cells' table keys: a table that passed through the RTF writer without a
// definition of its own comes back with one, and which key it gets is the reader's affair.
std::string WithoutTableKeys(std::string dump);
// A free-standing chain, as readers build one and hand it to a document (without placeholders,
// whose records would stay behind).
TParagraphChain BuildChain(std::string_view notation, bool plainText);
