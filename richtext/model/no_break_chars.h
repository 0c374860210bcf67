#pragma once

// The document's own no-break characters beside the pages' no-break space (160). No single-byte page
// holds the no-break hyphen (U+2011) or the narrow no-break space (U+202F), so the text keeps each as
// a control byte of its own: the layout measures and paints it as the hyphen or no-break space it
// is, never breaks a line at it, and every writer gives back the character it was read as (or the
// page's hyphen or no-break space where the file's encoding lacks it).
inline constexpr char kNoBreakHyphen = '\x1E';
inline constexpr char kNarrowNoBreakSpace = '\x1F';
inline constexpr char16_t kNoBreakHyphenCode = 0x2011;
inline constexpr char16_t kNarrowNoBreakSpaceCode = 0x202F;

// The character `c` stands for where it is one of the document's own; 0 for any other byte.
constexpr char16_t OwnNoBreakCharacter(char c) {
  return c == kNoBreakHyphen ? kNoBreakHyphenCode : c == kNarrowNoBreakSpace ? kNarrowNoBreakSpaceCode : 0;
}

// The document's own byte for `codePoint`; 0 where it has none.
constexpr char OwnNoBreakByte(char32_t codePoint) {
  return codePoint == kNoBreakHyphenCode        ? kNoBreakHyphen
         : codePoint == kNarrowNoBreakSpaceCode ? kNarrowNoBreakSpace
                                                : '\0';
}

// What a code page shows and holds in place of `c`: the hyphen or the no-break space for the
// document's own characters, `c` itself for any other byte.
constexpr char InPageNoBreakByte(char c) {
  return c == kNoBreakHyphen ? '-' : c == kNarrowNoBreakSpace ? '\xA0' : c;
}
