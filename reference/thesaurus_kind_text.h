#pragma once

#include <string>

#include "common/language_type.h"

class TThesaurusEntry;

// The part of speech a context of a look-up shows, in the interface language: the thesaurus file
// names its five kinds in English ("other", "noun", "verb", "adjective", "adverb"); a file that names
// a kind otherwise keeps its own name, which no table can translate. Bytes of the language's code
// page, as the dialog's other texts.
std::string ThesaurusKindText(const TThesaurusEntry& Context, TThesaurusLanguageType Language);
