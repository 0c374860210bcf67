#pragma once

#include <cstdint>
#include <string>

// One footnote of a document. Its id is what a footnote character's tag names; 0 is never an id.
struct TFootnoteRec {
  char Mark = 0;
  std::int32_t Number = 0;
  std::uint16_t Id = 0;
  bool WithoutNumber = false;  // shown by its mark alone, whatever its number
  std::string Text;            // plain text: writers escape it for their format
  std::string HTMLText;        // HTML kept as it was read (a page's comment), written back unchanged
  std::string Buffer;          // the text as a reader or the layout keeps it, zero-terminated by the string
};
