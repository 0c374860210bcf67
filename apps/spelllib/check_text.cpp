#include "apps/spelllib/check_text.h"

#include <optional>

#include "apps/spelllib/data_spell.h"
#include "apps/spelllib/viewer_check.h"
#include "spell/win/dictionary_code_page.h"
#include "win/interface_text.h"

std::int32_t CheckText(std::string_view options, const char* text, const TResultBuffer& output) {
  if (text == nullptr || !output.Usable()) return CheckFailed;
  std::string checked;
  const std::int32_t result = CheckText(options, std::string(text), checked);
  output.Fill(checked);
  return result;
}

namespace {

std::int32_t CheckIn(TViewerCheck& check, const std::string& text, std::string& checked) {
  check.Editor().SetAsString(text);
  const bool cancelled = check.Check();
  checked = check.PlainText();
  return cancelled ? CheckCancelledOrEmpty : CheckedToTheEnd;
}

}  // namespace

std::int32_t CheckText(std::string_view options, const std::string& text, std::string& checked) {
  TViewerCheck check(options);
  return CheckIn(check, text, checked);
}

// The code page is the dictionary's once the check has applied the options.
std::int32_t CheckText(std::string_view options, std::wstring_view text, std::wstring& checked) {
  TViewerCheck check(options);
  const int codePage = DictionaryCodePage(*DataSpell().WPVerbaSpell);
  const std::optional<std::string> held = CodePageTextFromWideExactly(text, codePage);
  if (!held) return CheckTextNotHeld;
  std::string checkedText;
  const std::int32_t result = CheckIn(check, *held, checkedText);
  checked = CodePageTextToWide(checkedText, codePage);
  return result;
}
