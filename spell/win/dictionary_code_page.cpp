#include "spell/win/dictionary_code_page.h"

#include <charconv>
#include <string_view>

#include "base/win/windows_api.h"
#include "spell/main_dictionary.h"
#include "spell/verba_config.h"
#include "spell/verba_spell3_base.h"

namespace {

// The default ANSI code page of a primary language, or 0 when the system knows none for it.
UINT LanguageCodePage(std::uint32_t language) {
  const LCID locale = MAKELCID(MAKELANGID(language & 0xFF, SUBLANG_DEFAULT), SORT_DEFAULT);
  char digits[8] = {};
  const int length = GetLocaleInfoA(locale, LOCALE_IDEFAULTANSICODEPAGE, digits, sizeof digits);
  if (length <= 1) return 0;
  UINT codePage = 0;
  const std::string_view text(digits, static_cast<std::size_t>(length - 1));
  std::from_chars(text.data(), text.data() + text.size(), codePage);
  return codePage;
}

bool IsSingleByte(UINT codePage) {
  CPINFO info{};
  return codePage != 0 && GetCPInfo(codePage, &info) && info.MaxCharSize == 1;
}

}  // namespace

int DictionaryCodePage(TVerbaSpell3Base& Spell) {
  Spell.ConfigData().EnsureLoaded();
  if (Spell.MainDicts().empty()) return static_cast<int>(GetACP());
  const UINT codePage = LanguageCodePage(Spell.MainDicts().front()->Language());
  return static_cast<int>(IsSingleByte(codePage) ? codePage : GetACP());
}
