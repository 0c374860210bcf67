#pragma once

#include <string_view>

#include "richtext/model/text_position.h"

class TWPRTFTextPaint;

// The marks that checking while typing leaves on characters: afsMisSpelled shows a word as
// misspelled, afsWasChecked tells the document's live check that the word was judged already.
// Only lines with an attribute buffer carry marks; plain lines are passed over.

// Every whole-word occurrence of Word, compared without regard to case, loses its misspelled mark
// and becomes checked (Checked) or unchecked, so the live check judges it again. An occurrence is
// bounded by the line's ends or by characters of WordDelimiters on both sides, so "(teh)", "teh;"
// and "\"teh\"" count and "tehs" does not. The display is painted again.
void MarkWordOccurrences(TWPRTFTextPaint& Doc, std::string_view Word, bool Checked);

// Count places of the text from From on (paragraph ends count, as in absolute positions) lose
// their misspelled mark and become checked or unchecked; the display is painted again.
void MarkSpellRange(TWPRTFTextPaint& Doc, TTextPosition From, int Count, bool Checked);

// No word shows as misspelled any more; the checked marks stay, so nothing is judged again.
void ClearMisspelledMarks(TWPRTFTextPaint& Doc);

// Forgets every mark and has the document's live check judge every paragraph anew.
void ResetSpellMarks(TWPRTFTextPaint& Doc);
