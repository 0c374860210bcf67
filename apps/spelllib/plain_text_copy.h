#pragma once

#include <cstdint>
#include <span>
#include <string>

class TWPRTFText;

// A document's text as plain ANSI text: the characters a reader sees, paragraphs separated by CR
// LF, nothing after the last one. Characters are chosen by their marks, never by a measured
// width, so text that was never laid out, or a character that takes no room (a soft hyphen),
// stays. Left out are hidden and deleted characters, object placeholders and RTF code kept for
// the writer; a hidden paragraph gives neither its text nor its break, so the words of its
// neighbours stay apart.

// The number of characters of the whole plain text.
std::int64_t PlainTextLength(const TWPRTFText& doc);

// Fills `buffer` with the plain text, at most buffer.size() characters, and a terminating zero
// when room is left; the number of characters written. A paragraph break that does not fit whole
// is left out, so the buffer never ends in half a break.
std::int64_t CopyPlainText(const TWPRTFText& doc, std::span<char> buffer);

std::string GetPlainText(const TWPRTFText& doc);
