#pragma once

// The library's words: punctuation, symbols, typographic quotes and dashes end a word, the
// apostrophe does not (so "don't" is one word) and, unlike in the editor, the at sign does. Set
// each time one of the library's windows is made; entries not named here stay as they are.
void SetLibraryWordDelimiters();
