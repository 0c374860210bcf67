#include "apps/spelllib/check_text.h"

#include "apps/spelllib/viewer_check.h"

std::int32_t CheckText(std::string_view options, const char* text, const TResultBuffer& output) {
  if (text == nullptr || !output.Usable()) return CheckFailed;
  std::string checked;
  const std::int32_t result = CheckText(options, std::string(text), checked);
  output.Fill(checked);
  return result;
}

std::int32_t CheckText(std::string_view options, const std::string& text, std::string& checked) {
  TViewerCheck check(options);
  check.Editor().SetAsString(text);
  const bool cancelled = check.Check();
  checked = check.PlainText();
  return cancelled ? CheckCancelledOrEmpty : CheckedToTheEnd;
}
