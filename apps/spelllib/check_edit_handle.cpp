#include "apps/spelllib/check_edit_handle.h"

#include <optional>
#include <string>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/line_breaks.h"
#include "apps/spelllib/lx_remote_text.h"
#include "apps/spelllib/viewer_check.h"
#include "base/scoped_value.h"
#include "richtext/editing/wprtf_text_input.h"

namespace {

// The plain-text reader: a control's text is its characters, whatever they look like.
constexpr const char* PlainTextFormat = "ANSI";

bool NothingSelected(HWND handle) {
  return GetEditSelLength(handle) <= 0;
}

}  // namespace

std::int32_t CheckEditHandle(std::string_view options, HWND handle, bool checkSelectedOnly) {
  if (checkSelectedOnly && NothingSelected(handle)) return CheckCancelledOrEmpty;
  const bool whole = !checkSelectedOnly;
  const std::optional<std::string> original = GetEditText(handle, whole);
  if (!original) return CheckFailed;
  TViewerCheck check(options);
  {
    TScopedValue<std::string> plain(check.Editor().Document().TextLoadFormat, PlainTextFormat);
    check.Editor().SetAsString(*original);
  }
  if (check.Check()) return CheckCancelledOrEmpty;
  const std::string checked = check.PlainText();
  if (checked != FixLineBreaks(*original) && !ReplaceEditText(handle, checked, whole)) return CheckFailed;
  return CheckedToTheEnd;
}
