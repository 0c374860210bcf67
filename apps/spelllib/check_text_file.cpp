#include "apps/spelllib/check_text_file.h"

#include <string>

#include "apps/spelllib/check_text.h"
#include "apps/spelllib/viewer_check.h"
#include "base/file_stream.h"
#include "base/safe_save.h"

namespace {

// Far more text than anyone checks in one window; a larger file is refused rather than read.
constexpr std::int64_t MaxFileBytes = 64 * 1024 * 1024;

}  // namespace

std::int32_t CheckTextFile(std::string_view options, const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return CheckFailed;
  std::string content;
  {
    TFileStream file(fileName, TFileMode::fmOpenRead);
    if (file.Size() > MaxFileBytes) return CheckFailed;
    content = file.ReadToEnd();
  }
  TViewerCheck check(options);
  check.Editor().SetAsString(content);
  const std::string before = check.PlainText();
  if (check.Check()) return CheckCancelledOrEmpty;
  const std::string checked = check.PlainText();
  if (checked != before) SafeSaveFile(fileName, checked);
  return CheckedToTheEnd;
}
