#include "richtext/editor/text_stepping.h"

#include <gtest/gtest.h>

#include <string>

#include "richtext/model/paragraph.h"
#include "richtext/model/paragraph_chain.h"
#include "tests/support/richtext/document_notation.h"

namespace {

// Walks a chain one place at a time from its start (or, backwards, from its last paragraph end)
// and writes the character at every stop, "/" for a paragraph end.
std::string Walk(const TParagraphChain& chain, bool forwards) {
  TParagraph* par = forwards ? chain.First() : chain.Last();
  TLine* line = forwards ? par->FirstLine : LastLine(par);
  int pos = forwards ? 0 : line->Length;
  std::string out;
  do {
    const char c = CharAtPosition(line, pos);
    out += c == '\r' ? '/' : c;
  } while (forwards ? NextTextPosition(par, line, pos) : PriorTextPosition(par, line, pos));
  return out;
}

TEST(TextSteppingTest, WalksStopOnceAtEveryCharacterAndParagraphEnd) {
  struct TCase {
    const char* Chain;
    const char* Forwards;
    const char* Backwards;
  };
  for (const TCase& c : {
           TCase{"ab|cd/ef", "abcd/ef/", "/fe/dcba"},
           TCase{"ab||cd", "abcd/", "/dcba"},  // an empty line between two is no place of its own
           TCase{"ab//c", "ab//c/", "/c//ba"},
           TCase{"ab|", "ab/", "/ba"},  // an empty last line is the paragraph end
           TCase{"", "/", "/"},
       }) {
    for (bool plainText : {false, true}) {
      TParagraphChain chain = BuildChain(c.Chain, plainText);
      EXPECT_EQ(Walk(chain, true), c.Forwards) << c.Chain;
      EXPECT_EQ(Walk(chain, false), c.Backwards) << c.Chain;
    }
  }
}

TEST(TextSteppingTest, NoPositionDoesNotMove) {
  TParagraph* par = nullptr;
  TLine* line = nullptr;
  int pos = 3;
  EXPECT_FALSE(NextTextPosition(par, line, pos));
  EXPECT_FALSE(PriorTextPosition(par, line, pos));
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(CharAtPosition(nullptr, 0), '\r');
  EXPECT_EQ(AttrAtPosition(nullptr, nullptr, 0), TAttr{});
}

// The attribute after a line's end is the paragraph end's, whatever was read before it.
TEST(TextSteppingTest, AttributeOutsideTheCharactersIsTheParagraphEnds) {
  for (bool plainText : {false, true}) {
    TParagraphChain chain = BuildChain("{B:ab}", plainText);
    TParagraph* par = chain.First();
    par->EndAttr.Font = 7;
    TLine* line = par->FirstLine;
    const TAttr first = AttrAtPosition(par, line, 0);
    EXPECT_EQ(first.Font == 7, plainText) << "a character of a line with attributes has its own";
    EXPECT_EQ(AttrAtPosition(par, line, 2), par->EndAttr);
    EXPECT_EQ(AttrAtPosition(par, line, -1), par->EndAttr);
    EXPECT_EQ(AttrAtPosition(par, line, 99), par->EndAttr);
  }
}

}  // namespace
