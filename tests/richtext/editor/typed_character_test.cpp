#include "richtext/editor/typed_character.h"

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "base/double_byte_code_page.h"
#include "common/unicode_text.h"
#include "richtext/editor/key_dispatch.h"
#include "richtext/editor/text_access.h"
#include "richtext/formats/rtf_reader.h"
#include "tests/richtext/editing/editing_fixture.h"
#include "tests/richtext/editor/recording_input_host.h"
#include "tests/richtext/formats/rtf_write.h"
#include "tests/richtext/formats/script_letters.h"

namespace {

constexpr int kJapaneseCharset = 128;

// Text in a Japanese font of a document in double-byte mode on a Western system, as a Japanese
// document opens in the editor.
class TypedCharacterTest : public EditingTest {
 protected:
  TypedCharacterTest() { doc.DBCSMode = wpdb_Enabled; }

  void Start(const char* notation) {
    doc.Clear();
    doc.CurrentAttr.Font = static_cast<std::uint8_t>(doc.Header.AddFont("MS Mincho", kJapaneseCharset));
    Format(notation);
  }

  // The code page the typing attribute's font holds its text in.
  int TypingPage() const {
    const int charset = doc.Header.Font(doc.CurrentAttr.Font).Charset;
    const int wide = DoubleByteCodePageOfCharset(charset);
    return wide != 0 ? wide : CodePageOfCharset(charset);
  }

  // Types UTF-8 text as the editor window does with the characters it takes as Unicode: ASCII as its
  // byte, any other character placed first and refused where no page holds it.
  void Type(std::string_view utf8) {
    for (const char16_t unit : DecodeUtf8(utf8).value_or(u"")) {
      std::string bytes(1, static_cast<char>(unit));
      if (unit >= 0x80 && !PlaceTypedCharacter(doc, unit, 0, bytes)) continue;
      if (bytes.size() == 2) {
        RunTypedPair(bytes, text_, host_);
      } else {
        RunCharCommand(CharCommand(bytes.front(), 0, CharContextOf(doc)), text_, host_);
      }
    }
  }

  const TLocaleOverride western_{[] {
    TLocaleValues values;
    values.AnsiCodePage = 1252;
    return values;
  }};
  TTextAccess text_{doc};
  TRecordingInputHost host_;
};

// Each character is kept in the page of the typing font where that page holds it, and moves the
// typing font to one of the same name in a page that does where it does not: never a byte that page
// reads as something else (0xE9 opens a pair in the Japanese page).
TEST_F(TypedCharacterTest, ACharacterGoesToAFontWhosePageHoldsIt) {
  struct TRow {
    const char* Letter;
    int EastAsianPage;  // of the typing language
    const char* Bytes;  // stored
    int Page;           // of the typing font after
  };
  const TRow rows[] = {
      {"日", 0, "\x93\xfa", 932}, {"é", 0, "\xe9", 1252},       {"д", 0, "\xe4", 1251},
      {"α", 0, "\xe1", 1253},     {"ש", 0, "\xf9", 1255},       {"ł", 0, "\xb3", 1250},
      {"한", 0, "\xc7\xd1", 949}, {"简", 936, "\xbc\xf2", 936},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Letter);
    Start("\x93\xfa^");
    std::string bytes;
    const std::u16string letter = DecodeUtf8(row.Letter).value_or(u"");
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_TRUE(PlaceTypedCharacter(doc, letter.front(), row.EastAsianPage, bytes));
    EXPECT_EQ(bytes, row.Bytes);
    EXPECT_EQ(TypingPage(), row.Page);
    EXPECT_EQ(doc.Header.Font(doc.CurrentAttr.Font).Name, "MS Mincho");
  }
}

// A letter of a script no code page holds (Georgian) is refused, the typing font left as it was.
TEST_F(TypedCharacterTest, ACharacterNoPageHoldsIsRefused) {
  Start("\x93\xfa^");
  const std::uint8_t font = doc.CurrentAttr.Font;
  std::string bytes;
  EXPECT_FALSE(PlaceTypedCharacter(doc, U'\u10D0', 0, bytes));
  EXPECT_EQ(doc.CurrentAttr.Font, font);
}

// "café ü" typed after Japanese text, and Cyrillic after it, keep their letters in the document and
// through the RTF it saves.
TEST_F(TypedCharacterTest, LettersTypedAfterJapaneseTextKeepTheirMeaningThroughRtf) {
  Start("\x93\xfa\x96\\{^");
  Type("café ü Дом");
  EXPECT_EQ(script_letters::Letters(doc), "日本café ü Дом");
  EXPECT_EQ(CheckModelInvariants(doc), "");
  TWPRTFText read;
  read.DBCSMode = wpdb_Enabled;
  EXPECT_EQ(ReadWhole<TWPRtfReader>(read, WriteRtf(doc)), kReadDone);
  EXPECT_EQ(script_letters::Letters(read), "日本café ü Дом");
}

}  // namespace
