#include "apps/spelllib/check_text.h"

#include "apps/spelllib/viewer_check.h"

std::int32_t CheckText(std::string_view options, const char* text, const TResultBuffer& output) {
  if (text == nullptr || !output.Usable()) return CheckFailed;
  TViewerCheck check(options);
  check.Editor().SetAsString(text);
  const bool cancelled = check.Check();
  output.Fill(check.PlainText());
  return cancelled ? CheckCancelledOrEmpty : CheckedToTheEnd;
}
