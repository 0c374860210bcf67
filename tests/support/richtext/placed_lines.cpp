#include "tests/support/richtext/placed_lines.h"

#include <algorithm>
#include <sstream>

void PrintTo(const TPlacedLine& l, std::ostream* out) {
  *out << "par " << l.Paragraph << " len " << l.Length << " w" << l.Width << " h" << l.Height << " base"
       << l.Base << " y" << l.Y << " p" << l.Page << " a" << l.Above << " b" << l.Below
       << (l.PageStart ? " start" : "");
}

std::vector<TPlacedLine> PlacedLines(const TWPRTFText& doc) {
  std::vector<TPlacedLine> lines;
  int paragraph = 0;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next, ++paragraph)
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      lines.push_back({paragraph, line->Length, line->Width, line->Height, line->Base, line->Y,
                       line->PageNumber, line->SpaceAbove, line->SpaceBelow,
                       (line->Flags & lfPageStart) != 0});
  return lines;
}

std::string PlacedLinesDifference(const std::vector<TPlacedLine>& got,
                                  const std::vector<TPlacedLine>& expected) {
  const std::size_t common = std::min(got.size(), expected.size());
  std::ostringstream out;
  for (std::size_t i = 0; i < common; ++i) {
    if (got[i] == expected[i]) continue;
    out << "line " << i << ": ";
    PrintTo(got[i], &out);
    out << " instead of ";
    PrintTo(expected[i], &out);
    return out.str();
  }
  if (got.size() != expected.size()) out << got.size() << " lines instead of " << expected.size();
  return out.str();
}
