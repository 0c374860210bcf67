#include "richtext/editor/typed_character.h"

#include <cstdint>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/formats/script_fonts.h"

bool PlaceTypedCharacter(TWPRTFTextInput& doc, char32_t codePoint, int eastAsianPage, std::string& bytes) {
  TScriptFonts fonts((doc.DBCSMode & wpdb_Enabled) != 0);
  fonts.SetEastAsianPage(eastAsianPage);
  fonts.SetOwnScriptFirst(true);
  std::uint8_t font = doc.CurrentAttr.Font;
  if (!fonts.Place(doc.Header, codePoint, font, bytes)) return false;
  if (font != doc.CurrentAttr.Font) {
    doc.CurrentAttr.Font = font;
    doc.PostChange(ChangeBit::CharAttributes);
  }
  return true;
}
