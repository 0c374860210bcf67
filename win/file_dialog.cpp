#include "win/file_dialog.h"

#include <algorithm>

#include "win/os_error.h"

namespace {

// Generous room for the names the user may add to a selection before the next notification.
constexpr std::size_t kSelectionHeadroom = 1024;

// The buffer the dialog writes the chosen names into, grown by the hook as the selection grows.
struct TNameBuffer {
  std::vector<char> Chars;
};

// The explorer-style dialog tells its hook of every selection change: then the buffer is made
// large enough for the folder and all the names, as the system documents for long selections.
UINT_PTR CALLBACK SelectionHook(HWND child, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  if (message != WM_NOTIFY) return 0;
  auto* notify = reinterpret_cast<OFNOTIFYA*>(lParam);
  if (notify->hdr.code != CDN_SELCHANGE || !notify->lpOFN) return 0;
  HWND dialog = GetParent(child);
  const LRESULT names = SendMessageA(dialog, CDM_GETSPEC, 0, 0);
  const LRESULT folder = SendMessageA(dialog, CDM_GETFOLDERPATH, 0, 0);
  const std::size_t needed =
      static_cast<std::size_t>(std::max<LRESULT>(names, 0) + std::max<LRESULT>(folder, 0)) +
      kSelectionHeadroom;
  auto* buffer = reinterpret_cast<TNameBuffer*>(notify->lpOFN->lCustData);
  if (buffer && needed > buffer->Chars.size()) {
    buffer->Chars.resize(needed, '\0');
    notify->lpOFN->lpstrFile = buffer->Chars.data();
    notify->lpOFN->nMaxFile = static_cast<DWORD>(buffer->Chars.size());
  }
  return 0;
}

DWORD SystemOptions(unsigned options) {
  DWORD flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR;
  if (options & ofReadOnly) flags |= OFN_READONLY;
  if (options & ofOverwritePrompt) flags |= OFN_OVERWRITEPROMPT;
  if (options & ofHideReadOnly) flags |= OFN_HIDEREADONLY;
  if (options & ofAllowMultiSelect) flags |= OFN_ALLOWMULTISELECT;
  if (options & ofPathMustExist) flags |= OFN_PATHMUSTEXIST;
  if (options & ofFileMustExist) flags |= OFN_FILEMUSTEXIST;
  if (options & ofEnableSizing) flags |= OFN_ENABLESIZING;
  return flags;
}

}  // namespace

std::string FileDialogFilter(std::string_view filter) {
  std::string result(filter);
  std::replace(result.begin(), result.end(), '|', '\0');
  result.append(2, '\0');
  return result;
}

std::vector<std::string> FileDialogResult(std::string_view buffer) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < buffer.size() && buffer[start] != '\0') {
    const std::size_t end = std::min(buffer.find('\0', start), buffer.size());
    parts.emplace_back(buffer.substr(start, end - start));
    start = end + 1;
  }
  if (parts.size() <= 1) return parts;
  std::string folder = parts.front();
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  std::vector<std::string> files;
  for (std::size_t i = 1; i < parts.size(); ++i) files.push_back(folder + parts[i]);
  return files;
}

bool TOpenDialog::RunSystemDialog() {
  TNameBuffer buffer;
  buffer.Chars.assign(std::max<std::size_t>(InitialBufferSize, FileName.size() + 1), '\0');
  std::copy(FileName.begin(), FileName.end(), buffer.Chars.begin());
  const std::string filter = FileDialogFilter(Filter);

  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = OwnerWindow();
  ofn.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(std::max(FilterIndex, 0));
  ofn.lpstrFile = buffer.Chars.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.Chars.size());
  ofn.lpstrInitialDir = InitialDir.empty() ? nullptr : InitialDir.c_str();
  ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
  ofn.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  ofn.Flags = SystemOptions(Options);
  ofn.lCustData = reinterpret_cast<LPARAM>(&buffer);
  ofn.lpfnHook = SelectionHook;

  const BOOL confirmed = SaveDialog() ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!confirmed) {
    const DWORD error = CommDlgExtendedError();
    if (error == FNERR_BUFFERTOOSMALL) throw EOSError("The selection of files is too long", error);
    return false;
  }
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  Files = FileDialogResult({ofn.lpstrFile, ofn.nMaxFile});
  FileName = Files.empty() ? std::string() : Files.front();
  return true;
}
