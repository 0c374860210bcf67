#include "apps/spelllib/check_clipboard_text.h"

#include <string>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/viewer_check.h"
#include "win/clipboard.h"

std::int32_t CheckClipboardText(std::string_view options, std::optional<std::string_view> replacement) {
  TViewerCheck check(options);
  check.PasteFromClipboard();
  if (replacement) Clipboard().SetAsText(std::string(*replacement));
  if (check.Check()) return CheckCancelledOrEmpty;
  check.CopyToClipboard();
  return CheckedToTheEnd;
}
