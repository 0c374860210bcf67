#pragma once

// Whether a byte opens a double-byte character in an ANSI code page: the East Asian code pages
// have lead-byte ranges, every other code page is single-byte.
bool IsLeadByte(unsigned char c, int codePage);
// The same for the system's ANSI code page.
bool IsSystemLeadByte(unsigned char c);
