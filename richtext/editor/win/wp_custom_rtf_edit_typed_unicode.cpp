// Characters typed in any script: the window takes them as Unicode and stores each in a font whose
// code page holds it as that character.
#include "base/win/windows_api.h"

#include <string>

#include "richtext/editing/wprtf_text_input.h"
#include "richtext/editor/key_dispatch.h"
#include "richtext/editor/typed_character.h"
#include "richtext/editor/win/wp_custom_rtf_edit.h"
#include "richtext/editor/win/wp_custom_rtf_edit_input.h"
#include "richtext/formats/script_fonts.h"

namespace {

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kFirstPlaneBeyond = 0x10000;

}  // namespace

LRESULT TWPCustomRtfEdit::HandleTypedUnit(wchar_t unit, LPARAM lParam) {
  if (IS_HIGH_SURROGATE(unit)) {
    HighSurrogate_ = unit;
    return 0;
  }
  char32_t codePoint = unit;
  if (IS_LOW_SURROGATE(unit) && HighSurrogate_ != 0)
    codePoint =
        kFirstPlaneBeyond + ((static_cast<char32_t>(HighSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
  HighSurrogate_ = 0;
  return TypeCharacter(codePoint, lParam);
}

LRESULT TWPCustomRtfEdit::TypeCharacter(char32_t codePoint, LPARAM lParam) {
  // ASCII is the same byte in every page the text may be in, commands (control characters) too.
  if (codePoint <= kLastAscii) return TWPCustomRtfEditPrint::WndProc(WM_CHAR, codePoint, lParam);
  TWPRTFTextInput& doc = Document();
  if (doc.ReadOnly) return 0;
  // East Asian letters go to the double-byte font of the language typed in.
  const auto language = static_cast<int>(LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0))));
  std::string bytes;
  if (!PlaceTypedCharacter(doc, codePoint, TScriptFonts::EastAsianPageOfLanguage(language), bytes)) {
    MessageBeep(MB_OK);
    return 0;
  }
  if (bytes.size() == 1)
    return TWPCustomRtfEditPrint::WndProc(WM_CHAR, static_cast<unsigned char>(bytes.front()), lParam);
  RunTypedPair(bytes, *Text_, *InputHost_);
  return 0;
}
