#pragma once

// Documents as a peer and our reader both describe them, so the two can be compared line by line:
// a character's bold, italic and underline marks, font name, size in points and colour; a
// paragraph's alignment and indents in twips.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "richtext/model/paragraph.h"
#include "richtext/model/text_header.h"

namespace format_description {

// The size a character of size 0 has: the document's default.
constexpr int kDefaultSize = 10;

inline std::string CharFormat(bool bold, bool italic, bool underline, std::string_view font, int size,
                              std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", red, green, blue);
  return std::string(bold ? "b" : "-") + (italic ? "i" : "-") + (underline ? "u" : "-") + " " +
         std::string(font) + " " + std::to_string(size) + " " + colour;
}

// Colour 0 is the automatic colour, black on paper.
inline std::string OurCharFormat(const TTextHeader& header, const TAttr& a) {
  const TColorEntry black;
  const TColorEntry& colour = a.Color == 0 ? black : header.ColorEntry(a.Color);
  return CharFormat((a.Style & afsBold) != 0, (a.Style & afsItalic) != 0, (a.Style & afsUnderline) != 0,
                    header.Font(a.Font).Name, a.Size == 0 ? kDefaultSize : a.Size, colour.Red, colour.Green,
                    colour.Blue);
}

inline std::string ParFormat(std::string_view align, int firstLineStart, int hanging, int right) {
  return std::string(align) + " " + std::to_string(firstLineStart) + " " + std::to_string(hanging) + " " +
         std::to_string(right);
}

inline std::string OurParFormat(const TParagraph& par) {
  static const char* const kAlign[] = {"left", "centre", "right", "justified"};
  return ParFormat(kAlign[par.Align & 3], par.LeftIndent + par.FirstIndent, -par.FirstIndent,
                   par.RightIndent);
}

}  // namespace format_description
