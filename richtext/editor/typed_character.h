#pragma once

#include <string>

class TWPRTFTextInput;

// Where a character typed as Unicode (a key of any layout, an input method's result) is stored: as
// that character in the page of the typing attribute's font where that page holds it, otherwise in
// a font of the same name in the character set of a page that does, which becomes the typing
// attribute's font. A letter of another script typed in a double-byte font goes to a font of its
// own script's page, though the East Asian page may hold a full-width form of it. East Asian letters go to
// the double-byte font of `eastAsianPage` (the typing language's page, 0 for none) first where the document
// is in double-byte mode. `bytes` receives the character's one byte, or the two of a double-byte pair, never
// a byte another page reads as something else. False, with the typing attribute untouched, where no page
// holds the character: it is refused rather than stored as "?".
bool PlaceTypedCharacter(TWPRTFTextInput& doc, char32_t codePoint, int eastAsianPage, std::string& bytes);
