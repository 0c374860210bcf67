#pragma once

#include <cstdint>
#include <string>

#include "common/language_type.h"

// The interface languages (TThesaurusLanguageType) are the suite's, shared with the language holder
// that sets them; their order is the order of the text table's columns.
constexpr int ThesaurusLanguageCount = 11;

// The id of one text of the thesaurus dialog: 0 to 8.
using TThesaurusLanguageString = std::uint8_t;
constexpr int ThesaurusTextCount = 9;

// The texts by name, in table order.
enum TThesaurusText : TThesaurusLanguageString {
  tsCaption,  // holds "%name%" for the thesaurus name
  tsLookedUp,
  tsContexts,
  tsReplaceWith,
  tsPrevious,
  tsLookup,
  tsReplace,
  tsClose,
  tsNotFound,  // the context list's row when nothing was found
  tsTextsInTable
};
static_assert(tsTextsInTable == ThesaurusTextCount, "every text of the table has a name");

// The placeholder in the caption that the thesaurus file's name replaces.
constexpr const char* ThesaurusNamePlaceholder = "%name%";

// Every text of the thesaurus dialog, byte for byte in the code page of its language (1251 for
// Russian, 1252 for the others). An id above 8 or a language above 10 gives the empty text.
const std::string& ThesaurusUIText(TThesaurusLanguageString Id, TThesaurusLanguageType Language);
