#include "win/file_dialog.h"

#include <algorithm>

#include "win/com/ole_string.h"
#include "win/interface_text.h"
#include "win/os_error.h"

namespace {

// Generous room for the names the user may add to a selection before the next notification.
constexpr std::size_t kSelectionHeadroom = 1024;

// The buffer the dialog writes the chosen names into, grown by the hook as the selection grows.
struct TNameBuffer {
  std::vector<wchar_t> Chars;
};

// The explorer-style dialog tells its hook of every selection change: then the buffer is made
// large enough for the folder and all the names, as the system documents for long selections.
// The lengths it answers are in characters of the wide dialog.
UINT_PTR CALLBACK SelectionHook(HWND child, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  if (message != WM_NOTIFY) return 0;
  auto* notify = reinterpret_cast<OFNOTIFYW*>(lParam);
  if (notify->hdr.code != CDN_SELCHANGE || !notify->lpOFN) return 0;
  HWND dialog = GetParent(child);
  const LRESULT names = SendMessageW(dialog, CDM_GETSPEC, 0, 0);
  const LRESULT folder = SendMessageW(dialog, CDM_GETFOLDERPATH, 0, 0);
  const std::size_t needed =
      static_cast<std::size_t>(std::max<LRESULT>(names, 0) + std::max<LRESULT>(folder, 0)) +
      kSelectionHeadroom;
  auto* buffer = reinterpret_cast<TNameBuffer*>(notify->lpOFN->lCustData);
  if (buffer && needed > buffer->Chars.size()) {
    buffer->Chars.resize(needed, L'\0');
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

// A text of the dialog that may be absent: null stands for the system's own.
const wchar_t* Optional(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

}  // namespace

std::string FileDialogFilter(std::string_view filter) {
  std::string result(filter);
  std::replace(result.begin(), result.end(), '|', '\0');
  result.append(2, '\0');
  return result;
}

std::vector<std::string> FileDialogResult(std::wstring_view buffer, std::size_t firstNameOffset) {
  const std::wstring_view first = buffer.substr(0, std::min(buffer.find(L'\0'), buffer.size()));
  if (first.empty()) return {};
  // Only a list has its zero just before the first name; a single path's offset points behind the
  // folder's backslash, and whatever follows its zero is left from the name the dialog proposed.
  const bool list = firstNameOffset == first.size() + 1 && firstNameOffset < buffer.size();
  if (!list) return {WideToAnsi(first)};
  std::string folder = WideToAnsi(first);
  if (folder.back() != '\\') folder += '\\';
  std::vector<std::string> files;
  for (std::size_t start = firstNameOffset; start < buffer.size() && buffer[start] != L'\0';) {
    const std::size_t end = std::min(buffer.find(L'\0', start), buffer.size());
    files.push_back(folder + WideToAnsi(buffer.substr(start, end - start)));
    start = end + 1;
  }
  return files;
}

bool TOpenDialog::RunSystemDialog() {
  // The title and the filter's descriptions are interface texts, in the code page of the owner's form;
  // the names are file names, kept in the programs' code page everywhere else. Both reach the dialog
  // as wide text.
  const std::wstring fileName = AnsiToWide(FileName);
  TNameBuffer buffer;
  buffer.Chars.assign(std::max<std::size_t>(InitialBufferSize, fileName.size() + 1), L'\0');
  std::copy(fileName.begin(), fileName.end(), buffer.Chars.begin());
  const std::string filter = FileDialogFilter(Filter);
  const HWND owner = OwnerWindow();
  const std::wstring wideFilter = WindowTextToWide(owner, filter);
  const std::wstring initialDir = AnsiToWide(InitialDir);
  const std::wstring title = WindowTextToWide(owner, Title);
  const std::wstring defaultExt = AnsiToWide(DefaultExt);

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = Filter.empty() ? nullptr : wideFilter.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(std::max(FilterIndex, 0));
  ofn.lpstrFile = buffer.Chars.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.Chars.size());
  ofn.lpstrInitialDir = Optional(initialDir);
  ofn.lpstrTitle = Optional(title);
  ofn.lpstrDefExt = Optional(defaultExt);
  ofn.Flags = SystemOptions(Options);
  ofn.lCustData = reinterpret_cast<LPARAM>(&buffer);
  ofn.lpfnHook = SelectionHook;

  const BOOL confirmed = SaveDialog() ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
  if (!confirmed) {
    const DWORD error = CommDlgExtendedError();
    if (error == FNERR_BUFFERTOOSMALL) throw EOSError("The selection of files is too long", error);
    return false;
  }
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  Files = FileDialogResult({ofn.lpstrFile, ofn.nMaxFile}, ofn.nFileOffset);
  FileName = Files.empty() ? std::string() : Files.front();
  return true;
}
