#pragma once

// Letters written as a base letter and a combining mark ("a" and U+0308), as some files and pages
// give them, and the precomposed letter that is the same character ("\u00E4"), the form the code
// pages hold.

// The precomposed letter of `base` with the combining mark `mark`, among the letters some Windows
// single-byte code page holds; 0 where there is none.
char16_t ComposedLetter(char16_t base, char16_t mark);
