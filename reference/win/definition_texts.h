#pragma once

#include <string>

// The texts the look-up window builds its definitions and relation tabs from, in a language of its
// dispatcher (1-based, in the order of the suite's language list); a language outside the list
// gets English.
std::string RelationText(int relation, int language);
std::string PartOfSpeechText(int section, int language);
// Put before the word a look-up did not find.
std::string NotFoundText(int language);
