#include "common/win/long_file_name.h"

#include "base/win/windows_api.h"

namespace {

// Length of the drive part: "C:" or the server and share of "\\server\share".
std::size_t DrivePartLength(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return 2;
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    std::size_t server = path.find('\\', 2);
    if (server == std::string::npos) return path.size();
    std::size_t share = path.find('\\', server + 1);
    return share == std::string::npos ? path.size() : share;
  }
  return 0;
}

std::string FoundName(const std::string& path) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(path.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return {};
  FindClose(find);
  return data.cFileName;
}

}  // namespace

std::string ExpandLongFileName(const std::string& path) {
  const std::size_t drive = DrivePartLength(path);
  const std::string rest = path.substr(drive);
  if (rest.empty() || rest == "\\") {
    return !path.empty() && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
  }
  std::string full = path;
  if (full.back() == '\\') full.pop_back();
  const std::size_t slash = full.rfind('\\');
  // A bare name (relative, without a folder) ends the recursion as it is.
  if (slash == std::string::npos || slash < drive) return full;
  const std::string last = full.substr(slash + 1);
  // Keep the backslash of a root, so the parent of "C:\dir" is "C:\".
  const std::string parent = full.substr(0, slash == drive ? slash + 1 : slash);
  const std::string expandedParent = ExpandLongFileName(parent);
  const bool wildcard = last.find_first_of("*?") != std::string::npos;
  const std::string found = wildcard || last == "." || last == ".." ? std::string() : FoundName(full);
  return expandedParent + "\\" + (found.empty() ? last : found);
}
