#include <gtest/gtest.h>

#include <string>

#include "richtext/model/numbering_text.h"
#include "richtext/model/wprtf_text_io.h"
#include "tests/support/richtext/document_notation.h"

namespace {

TEST(NumberToTextTest, LettersAndRomanNumbersNeverWrap) {
  struct TCase {
    int Number;
    TWPNumberStyle Style;
    const char* Text;
  } cases[] = {
      {1, wp_a, "a"},       {26, wp_a, "z"},        {27, wp_a, "aa"},       {52, wp_a, "az"},
      {53, wp_a, "ba"},     {701, wp_a, "zy"},      {702, wp_a, "zz"},      {703, wp_a, "aaa"},
      {0, wp_a, ""},        {28, wp_lg_a, "AB"},    {4, wp_i, "iv"},        {14, wp_i, "xiv"},
      {40, wp_i, "xxxx"},   {49, wp_i, "xxxxix"},   {50, wp_i, "l"},        {99, wp_i, "lxxxxix"},
      {100, wp_i, "c"},     {149, wp_i, "cxxxxix"}, {2024, wp_i, "mmxxiv"}, {0, wp_i, ""},
      {14, wp_lg_i, "XIV"}, {12, wp_1, "12"},       {3, wp_bullet, ""},     {3, wp_none, ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(NumberToText(c.Number, c.Style), c.Text) << c.Number;
}

TEST(NumberToTextTest, NinesAreAsLongAsTheNumber) {
  EXPECT_EQ(NinesOfLength(120), "999");
  EXPECT_EQ(NinesOfLength(7), "9");
  EXPECT_EQ(NinesOfLength(0), "9");
}

TEST(OutlineNumberTextTest, CountsNonEmptyParagraphsOfTheLevelUnderTheirParent) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<lvl=1>a/<lvl=1>/<lvl=1>b/<lvl=1>c/<lvl=2>d/<lvl=2>e/x/<lvl=2>f");
  // An empty paragraph counts its non-empty predecessors; a plain paragraph ends the parent walk.
  const char* expected[] = {"1.", "1.", "2.", "3.", "3.1.", "3.2.", "", "1."};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(OutlineNumberText(doc.ParagraphByIndex(i)), expected[i]) << i;
}

TEST(ParagraphNumberTextTest, TextAroundTheCounterFromTheLevelOrStyle) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<lvl=1,ctr=3>a/<num=1,ctr=2>b/plain");
  doc.OutlineLevels[0].SetBefore("(");
  doc.OutlineLevels[0].SetAfter(")");
  doc.OutlineLevels[0].Style = wp_lg_i;
  TNumberLevel style;
  style.Style = wp_a;
  style.SetAfter(".");
  doc.NumberStyles.AddItemWithKey(1, "list", AsBytes(style));
  EXPECT_EQ(doc.GetNumberText(doc.ParagraphByIndex(0)), "(III)");
  EXPECT_EQ(doc.LastNumberLevel, &doc.OutlineLevels[0]);
  EXPECT_EQ(doc.GetNumberText(doc.ParagraphByIndex(1)), "b.");
  EXPECT_EQ(doc.GetNumberText(doc.ParagraphByIndex(2)), "");
  EXPECT_EQ(doc.LastNumberLevel, nullptr);
  doc.OutlineMode = true;
  EXPECT_EQ(doc.GetNumberText(doc.ParagraphByIndex(0)), "1.");
}

TEST(UpdateNumberingTest, CountersRestartAndContinueByLevel) {
  struct TCase {
    const char* Start;
    const char* Expected;
  } cases[] = {
      {"<num=1>a/<num=1>b/x/<num=1>c", "<num=1,ctr=1>a/<num=1,ctr=2>b/x/<num=1,ctr=1>c"},
      // A paragraph no longer numbered keeps no count of the list it left.
      {"<num=1>a/<ctr=2>x", "<num=1,ctr=1>a/x"},
      {"<lvl=1>a/<lvl=1>b/<lvl=2>c/<lvl=1>d", "<lvl=1,ctr=1>a/<lvl=1,ctr=2>b/<lvl=2,ctr=1>c/<lvl=1,ctr=3>d"},
      {"<num=1>a/<num=1>/<num=1>b", "<num=1,ctr=1>a/<num=1,ctr=1>/<num=1,ctr=2>b"},
      {"<num=1>a/<num=2>b", "<num=1,ctr=1>a/<num=2,ctr=1>b"},
      // A list without a level between outline items is nested in them and keeps their count.
      {"<lvl=1>a/<num=1>b/<lvl=1>c", "<lvl=1,ctr=1>a/<num=1,ctr=1>b/<lvl=1,ctr=2>c"},
      {"<lvl=1>a/<lvl=2>b/<num=1>c/<num=1>d/<lvl=2>e/<lvl=1>f",
       "<lvl=1,ctr=1>a/<lvl=2,ctr=1>b/<num=1,ctr=1>c/<num=1,ctr=2>d/<lvl=2,ctr=2>e/<lvl=1,ctr=2>f"},
      {"<lvl=1>a/<lvl=2>b/<num=1>c/<lvl=1>d/<lvl=2>e",
       "<lvl=1,ctr=1>a/<lvl=2,ctr=1>b/<num=1,ctr=1>c/<lvl=1,ctr=2>d/<lvl=2,ctr=1>e"},
      {"<lvl=1>a/<num=1>b/x/<lvl=1>c", "<lvl=1,ctr=1>a/<num=1,ctr=1>b/x/<lvl=1,ctr=2>c"},
      // A list marked as starting again counts from 1 at its level, whatever stands before it; the
      // levels around it keep their counts.
      {"<lvl=1>a/<lvl=1>b/<lvl=1,restart>c/<lvl=1>d",
       "<lvl=1,ctr=1>a/<lvl=1,ctr=2>b/<restart,lvl=1,ctr=1>c/<lvl=1,ctr=2>d"},
      {"<num=1>a/<num=1,restart>b", "<num=1,ctr=1>a/<restart,num=1,ctr=1>b"},
      {"<lvl=1>a/<lvl=2>b/<lvl=2,restart>c/<lvl=1>d",
       "<lvl=1,ctr=1>a/<lvl=2,ctr=1>b/<restart,lvl=2,ctr=1>c/<lvl=1,ctr=2>d"},
      // An empty first item starts the list without taking a number.
      {"<lvl=1>a/<lvl=1,restart>/<lvl=1>b", "<lvl=1,ctr=1>a/<restart,lvl=1>/<lvl=1,ctr=1>b"},
  };
  for (const TCase& c : cases) {
    TWPRTFTextIo doc;
    BuildDocument(doc, c.Start);
    doc.UpdateNumbering();
    EXPECT_EQ(DumpChain(doc.FirstPar), c.Expected) << c.Start;
  }
}

TEST(UpdateNumberingTest, AHookReplacesTheBuiltInRenumbering) {
  TWPRTFTextIo doc;
  BuildDocument(doc, "<num=1>a");
  int calls = 0;
  doc.NumberingHook = [&calls](TObject*) { ++calls; };
  doc.UpdateNumbering();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DumpChain(doc.FirstPar), "<num=1>a");
}

}  // namespace
