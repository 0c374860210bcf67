// The clipboard functions: saving and restoring the clipboard's text around a caller's own work,
// and checking the clipboard's text.
#include <algorithm>
#include <limits>

#include "apps/spelllib/check_clipboard_text.h"
#include "apps/spelllib/check_text.h"
#include "apps/spelllib/export_guard.h"
#include "apps/spelllib/lexivet.h"
#include "apps/spelllib/result_buffer.h"
#include "win/clipboard.h"

namespace {

constexpr std::int32_t Done = 0;
constexpr std::int32_t Failed = 1;

}  // namespace

std::int32_t __stdcall BackupClipboard(char* sDest, std::int32_t MaxLen) {
  const TResultBuffer buffer{sDest, MaxLen};
  if (!buffer.Usable()) return Failed;
  return GuardedExport(Failed, [&] { return buffer.Fill(Clipboard().AsText()) ? Done : Failed; });
}

std::int32_t __stdcall RestoreClipboard(const char* sText) {
  if (sText == nullptr) return Failed;
  return GuardedExport(Failed, [&] {
    Clipboard().SetAsText(sText);
    return Done;
  });
}

std::int32_t __stdcall GetClipboardSize() {
  // A clipboard that cannot be read answers what an empty one does: room for the zero. Failed is
  // that same 1.
  return GuardedExport(Failed, [] {
    const std::size_t length = Clipboard().AsText().size();
    constexpr std::size_t Largest = std::numeric_limits<std::int32_t>::max() - 1;
    return static_cast<std::int32_t>(std::min(length, Largest) + 1);
  });
}

std::int32_t __stdcall LexivetClipboard(const char* sOptions, const char* sText) {
  if (sText == nullptr) return CheckFailed;
  return GuardedExport(CheckFailed,
                       [&] { return CheckClipboardText(OptionsOf(sOptions), std::string_view(sText)); });
}

std::int32_t __stdcall SpellClipboard(const char* sOptions) {
  return GuardedExport(CheckFailed, [&] { return CheckClipboardText(OptionsOf(sOptions), std::nullopt); });
}
