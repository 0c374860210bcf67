#include "win/shell.h"

#include <shellapi.h>
#include <shlobj.h>

#include <thread>

#include "win/com/ole_string.h"
#include "win/interface_text.h"

namespace {

// Releases a shell item list however the caller leaves.
class TItemList {
 public:
  explicit TItemList(LPITEMIDLIST list) : List_(list) {}
  ~TItemList() {
    if (List_) CoTaskMemFree(List_);
  }
  TItemList(const TItemList&) = delete;
  TItemList& operator=(const TItemList&) = delete;
  LPITEMIDLIST Get() const { return List_; }

 private:
  LPITEMIDLIST List_;
};
}  // namespace

bool ShellOpen(const std::string& verb, const std::string& file, const std::string& parameters,
               const std::string& directory, int show) {
  return TPlatformSeam<TShellOpenSeam>::Current()(verb, file, parameters, directory, show);
}

std::function<void()> ShellBrowserFailed;

bool SystemShellOpen(const std::string& verb, const std::string& file, const std::string& parameters,
                     const std::string& directory, int show) {
  const bool address = file.starts_with("http://") || file.starts_with("https://");
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = address ? SEE_MASK_NOCLOSEPROCESS : 0;
  info.lpVerb = verb.empty() ? nullptr : verb.c_str();
  info.lpFile = file.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.lpDirectory = directory.empty() ? nullptr : directory.c_str();
  info.nShow = show;
  if (!ShellExecuteExA(&info)) return false;
  if (info.hProcess == nullptr) return true;
  // The browser may run for hours; its end is waited for aside, never by the caller.
  std::thread([process = info.hProcess, failed = ShellBrowserFailed] {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process, &code) && code != 0 && failed) failed();
    CloseHandle(process);
  }).detach();
  return true;
}

std::optional<std::string> BrowseForFolder(HWND parent, const std::string& title, unsigned flags) {
  // The title is an interface text in the code page of the parent's form, shown wide whatever the
  // system's code page; the path is a file name, handed back in the programs' code page.
  const std::wstring wideTitle = WindowTextToWide(parent, title);
  wchar_t display[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = parent;
  info.pszDisplayName = display;
  info.lpszTitle = wideTitle.c_str();
  info.ulFlags = flags;
  TItemList list(SHBrowseForFolderW(&info));
  if (!list.Get()) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  if (!SHGetPathFromIDListW(list.Get(), path)) return std::nullopt;
  return WideToAnsi(path);
}

std::string SpecialFolderPath(int csidl) {
  char path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}
