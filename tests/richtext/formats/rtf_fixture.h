#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "richtext/formats/rtf_reader.h"
#include "tests/support/richtext/document_notation.h"
#include "tests/support/richtext/format_io.h"
#include "tests/support/richtext/model_invariants.h"

// A document read from RTF, with the reader's result and the model's invariants checked.
struct TRtfRead {
  std::unique_ptr<TWPRTFText> Doc = std::make_unique<TWPRTFText>();
  std::uint8_t Result = 0;
  std::string Text() const { return DumpChain(Doc->FirstPar); }
};

inline TRtfRead ReadRtf(std::string_view rtf, TLoadOptions options = 0, bool extendedColors = false) {
  TRtfRead read;
  read.Doc->Header.LoadOptions = options;
  read.Doc->ExtendedColorMode = extendedColors;
  TWPRtfReader reader;
  read.Result = ReadDocument(*read.Doc, reader, rtf);
  EXPECT_EQ(CheckModelInvariants(*read.Doc), "") << rtf.substr(0, 200);
  return read;
}

// The text of each paragraph with its runs of equal attributes: a run that differs from the plain
// attribute is written [marks:text], marks holding b i u k (hyperlink) s (strike) h (hidden)
// p (protected) ^ (super) _ (sub) r (RTF code) and fN zN cN gN (font, size other than a default: the
// document's 10 points or the 12 points RTF gives text that names no size, colour, background).
inline std::string AttrMarks(const TAttr& a) {
  std::string marks;
  struct TBit {
    WrtStyle Bit;
    char Letter;
  };
  static constexpr TBit kBits[] = {
      {afsBold, 'b'},   {afsItalic, 'i'},    {afsUnderline, 'u'}, {afsHyperLink, 'k'}, {afsStrikeOut, 's'},
      {afsHidden, 'h'}, {afsProtected, 'p'}, {afsSuper, '^'},     {afsSub, '_'},       {afsIsRTFCode, 'r'}};
  for (const TBit& b : kBits)
    if (a.Style & b.Bit) marks += b.Letter;
  if (a.Font != 0) marks += "f" + std::to_string(a.Font);
  if (a.Size != 0 && a.Size != 10 && a.Size != 12) marks += "z" + std::to_string(a.Size);
  if (a.Color != 0) marks += "c" + std::to_string(a.Color);
  if (a.BGColor != 0) marks += "g" + std::to_string(a.BGColor);
  return marks;
}

inline std::string Runs(const TWPRTFText& doc) {
  std::string out;
  for (const TParagraph* par = doc.FirstPar; par != nullptr; par = par->Next) {
    if (par != doc.FirstPar) out += '/';
    std::string open;
    for (const TLine* line = par->FirstLine; line != nullptr; line = line->Next)
      for (int i = 0; i < line->Length; ++i) {
        const std::string marks = line->Attrs ? AttrMarks(line->Attrs[i]) : std::string();
        if (marks != open) {
          if (!open.empty()) out += ']';
          if (!marks.empty()) out += "[" + marks + ":";
          open = marks;
        }
        out += line->Text[static_cast<std::size_t>(i)];
      }
    if (!open.empty()) out += ']';
  }
  return out;
}

// A paragraph with a double border on three sides, red on two, 2 pt wide and 4 pt from the text, and a
// row whose first cell has a 1 pt border on two sides: the width and spacing follow the last side.
inline constexpr char kBordersOnSomeSides[] =
    "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
    "\\brdrt\\brdrdb\\brdrcf1\\brdrb\\brdrdb\\brdrr\\brdrdb\\brdrcf1\\brdrw40\\brsp80 boxed\\par\\pard "
    "\\trowd\\clbrdrt\\brdrs\\clbrdrr\\brdrs\\brdrcf1\\brdrw20\\cellx3000\\cellx6000"
    "\\pard\\intbl a\\cell b\\cell\\row\\pard end}";
