#include "richtext/editor/typed_character.h"

#include <cstdint>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/script_fonts.h"
#include "richtext/model/no_break_chars.h"

bool PlaceTypedCharacter(TWPRTFTextInput& doc, char32_t codePoint, int eastAsianPage, std::string& bytes) {
  TScriptFonts fonts((doc.DBCSMode & wpdb_Enabled) != 0);
  fonts.SetEastAsianPage(eastAsianPage);
  fonts.SetOwnScriptFirst(true);
  std::uint8_t font = doc.CurrentAttr.Font;
  // A key's character goes in as a byte of a page, which the document's own no-break characters
  // are not: a typed no-break hyphen or narrow no-break space is the page's hyphen or no-break space.
  const char own = OwnNoBreakByte(codePoint);
  const char32_t typed = own != '\0' ? static_cast<unsigned char>(InPageNoBreakByte(own)) : codePoint;
  if (!fonts.Place(doc.Header, typed, font, bytes)) return false;
  if (font != doc.CurrentAttr.Font) {
    doc.CurrentAttr.Font = font;
    doc.PostChange(ChangeBit::CharAttributes);
  }
  return true;
}
