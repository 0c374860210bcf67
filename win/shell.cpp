#include "win/shell.h"

#include <shellapi.h>
#include <shlobj.h>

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

bool SystemShellOpen(const std::string& verb, const std::string& file, const std::string& parameters,
                     const std::string& directory, int show) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, verb.c_str(), file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                    directory.empty() ? nullptr : directory.c_str(), show));
  return result > 32;
}

std::optional<std::string> BrowseForFolder(HWND parent, const std::string& title, unsigned flags) {
  char display[MAX_PATH] = {};
  BROWSEINFOA info{};
  info.hwndOwner = parent;
  info.pszDisplayName = display;
  info.lpszTitle = title.c_str();
  info.ulFlags = flags;
  TItemList list(SHBrowseForFolderA(&info));
  if (!list.Get()) return std::nullopt;
  char path[MAX_PATH] = {};
  if (!SHGetPathFromIDListA(list.Get(), path)) return std::nullopt;
  return std::string(path);
}

std::string SpecialFolderPath(int csidl) {
  char path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}
