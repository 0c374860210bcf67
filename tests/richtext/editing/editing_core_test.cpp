#include <string>

#include "tests/richtext/editing/editing_fixture.h"

namespace {

using EditingCoreTest = EditingTest;

TEST_F(EditingCoreTest, ClearTakesTheTypingAttributeFromTheDefaultFont) {
  Format("abc/def^");
  doc.DefaultFont().SetName("Courier New");
  doc.DefaultFont().SetSize(14);
  doc.DefaultFont().SetStyle(afsBold);
  doc.DefaultFont().SetColor(0x0000FF);
  doc.DefaultFont().UseBKColor = true;
  doc.DefaultFont().SetBKColor(0x00FF00);
  doc.YOffset = 50;
  doc.CursorX = 30;

  doc.Clear();

  EXPECT_EQ(Dump(), "^");
  EXPECT_EQ(doc.YOffset, 0);
  EXPECT_EQ(doc.CursorX, 0);
  EXPECT_EQ(doc.Header.Font(doc.CurrentAttr.Font).Name, "Courier New");
  EXPECT_EQ(doc.CurrentAttr.Size, 14);
  EXPECT_EQ(doc.CurrentAttr.Style, afsBold);
  // Colours as RGB bytes: 0x0000FF is red, 0x00FF00 green; the colour byte holds both indexes.
  EXPECT_EQ(doc.Header.ColorEntry(TextColorOf(doc.CurrentAttr, false)).Red, 255);
  EXPECT_EQ(doc.Header.ColorEntry(BackgroundColorOf(doc.CurrentAttr, false)).Green, 255);
}

TEST_F(EditingCoreTest, TheAttributeFontStandsForThisLayer) {
  EXPECT_EQ(doc.AttrFont().Layer, &doc);
  EXPECT_EQ(doc.DefaultFont().Layer, nullptr);
  // The linked font reads the typing attribute, which Clear took from the default font.
  doc.Clear();
  EXPECT_EQ(doc.AttrFont().Name(), "Arial");
  EXPECT_EQ(doc.AttrFont().Size(), 11);
}

TEST_F(EditingCoreTest, NotifyChangeCallsTheControlOnlyForAVisibleDocumentWithText) {
  int calls = 0;
  doc.CursorChangedHook = [&] { ++calls; };
  struct TCase {
    const char* Document;
    std::uint32_t PaintMode;
    bool DevicePass;
    int Calls;
  };
  for (const TCase& c : {TCase{"a^", 0, false, 1}, TCase{"^", 0, false, 0},
                         TCase{"a^", PaintModeBit::NoCanvas, false, 0}, TCase{"a^", 0, true, 0}}) {
    calls = 0;
    BuildDocument(doc, c.Document);
    doc.PaintMode = c.PaintMode;
    doc.DevicePass = c.DevicePass;
    doc.NotifyChange();
    EXPECT_EQ(calls, c.Calls) << c.Document << " mode " << c.PaintMode << " device " << c.DevicePass;
  }
}

// Walks the whole document one step at a time and writes the character at every stop ("|" for the
// end of a line, "/" where a paragraph's last line ends).
std::string Walk(TWPRTFTextInput& doc, bool forwards) {
  TParagraph* par = doc.FirstPar;
  while (!forwards && par->Next != nullptr) par = par->Next;
  TLine* line = forwards ? par->FirstLine : LastLine(par);
  int pos = forwards ? 0 : std::max(0, line->Length - 1);
  std::string out;
  do {
    out += pos < line->Length ? line->Text[pos] : (line->Next != nullptr ? '|' : '/');
  } while (forwards ? doc.NextTextPosition(par, line, pos) : doc.PriorTextPosition(par, line, pos));
  return out;
}

TEST_F(EditingCoreTest, TextPositionsStepAcrossLinesAndParagraphs) {
  struct TCase {
    const char* Document;
    const char* Forwards;
    const char* Backwards;
  };
  for (const TCase& c :
       {TCase{"ab|cd/ef", "abcdef", "fedcba"}, TCase{"ab//c", "ab/c", "c/ba"}, TCase{"^", "/", "/"}}) {
    BuildDocument(doc, c.Document);
    EXPECT_EQ(Walk(doc, true), c.Forwards) << c.Document;
    EXPECT_EQ(Walk(doc, false), c.Backwards) << c.Document;
  }
}

}  // namespace
