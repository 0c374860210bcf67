#include <string>

#include "base/platform_services.h"
#include "tests/richtext/editing/editing_fixture.h"

namespace {

// Text in a font of the Japanese character set on a Western system: the font's page, not the
// system's, says which bytes lead a pair, and no edit, move or click splits one.
class EastAsianFontPairsTest : public EditingTest {
 protected:
  EastAsianFontPairsTest() { doc.DBCSMode = wpdb_Enabled; }

  // Lays the text out in the Japanese font, which clearing the document took away.
  void Start(const char* notation) {
    doc.Clear();
    doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFont("MS Gothic", kJapaneseCharset));
    Format(notation);
    doc.CursorX = doc.GetCharX(doc.Cursor.Par, doc.Cursor.Line, doc.Cursor.Pos);
  }

  static constexpr int kJapaneseCharset = 128;
  const TLocaleOverride western_{[] {
    TLocaleValues values;
    values.AnsiCodePage = 1252;
    return values;
  }};
};

// "\x93\xfa\x83\x65" is two characters: after the lead byte 0x83, 0x65 is no "e" of its own.
TEST_F(EastAsianFontPairsTest, KeysAndMovesTakeAPairAsOneCharacter) {
  const TEditCase cases[] = {
      {"a^\x93\xfa\x83\x65", Move(TWPRTFTextInput::mcRight), "a{D:\x93}{E:\xfa}^{D:\x83}{E:e}"},
      {"a\x93\xfa\x83\x65^", Move(TWPRTFTextInput::mcLeft), "a{D:\x93}{E:\xfa}^{D:\x83}{E:e}"},
      {"a^\x93\xfa\x83\x65", Move(TWPRTFTextInput::mcRight, true), "a[{D:\x93}{E:\xfa}]^{D:\x83}{E:e}"},
      {"a^\x93\xfa\x83\x65", Keys("\x7f"), "a^{D:\x83}{E:e}"},
      {"a\x93\xfa\x83\x65^", Keys("\b"), "a{D:\x93}{E:\xfa}^"},
      {"a\x93\xfa^\x83\x65", Keys("\b"), "a^{D:\x83}{E:e}"},
  };
  for (const TEditCase& c : cases) {
    Start(c.Start);
    c.Operation(doc);
    EXPECT_EQ(Dump(), c.Expected) << "from " << c.Start;
    EXPECT_EQ(CheckModelInvariants(doc), "") << "from " << c.Start;
  }
}

TEST_F(EastAsianFontPairsTest, AClickFindsNoPlaceBetweenTheTwoBytesOfAPair) {
  Start("a\x93\xfa\x83\x65");
  TParagraph* par = doc.FirstPar;
  const int start = doc.LineStartX(par, par->FirstLine);
  // Each pair is as wide as two characters; a click anywhere in one finds a place beside it.
  for (int x = 0; x < 5 * kCharWidth; ++x) {
    const int index = doc.GetCharIndexAt(par, par->FirstLine, start + x);
    EXPECT_TRUE(index == 0 || index == 1 || index == 3 || index == 5) << "x " << x << " gives " << index;
  }
}

}  // namespace
