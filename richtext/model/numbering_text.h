#pragma once

#include <string>

#include "richtext/model/wp_types.h"

class TWPRTFText;
struct TNumberLevel;
struct TParagraph;

// A number in a numbering style. Letters and Roman numbers never wrap: letters run on past "zz" to
// "aaa", and Roman numbers put a "c" per hundred ("m" per thousand) before the form of the rest, in
// which 40 stays "xxxx". 0 has no letter or Roman form.
std::string NumberToText(int number, TWPNumberStyle style);
// The hierarchical number of an outline paragraph ("3.1."); empty for level 0.
std::string OutlineNumberText(const TParagraph* par);
// Nines as many as the decimal digits of the number, the widest text a page number of that length
// can have.
std::string NinesOfLength(int number);

// How deep the list of a numbered paragraph is nested, 1 for the outermost; 0 for a paragraph
// without numbering, which ends the lists before it.
int ListDepthOf(const TWPRTFText& doc, const TParagraph* par);

// The numbering text of a paragraph and the level record it used (null when none).
std::string ParagraphNumberText(const TWPRTFText& doc, const TParagraph* par, bool outlineMode,
                                const TNumberLevel*& used);
