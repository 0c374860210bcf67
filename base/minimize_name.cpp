#include "base/minimize_name.h"

#include <vector>

#include "base/file_name.h"

namespace {

// The root a path keeps when its folders give way: "C:", "\\server\share" or nothing.
std::size_t RootLength(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return 2;
  if (path.size() >= 2 && IsPathDelimiter(path[0]) && IsPathDelimiter(path[1])) {
    // Past the server and the share.
    std::size_t at = 2;
    for (int part = 0; part < 2; ++part) {
      while (at < path.size() && !IsPathDelimiter(path[at])) ++at;
      if (part == 0 && at < path.size()) ++at;
    }
    return at;
  }
  return 0;
}

}  // namespace

std::string MinimizeName(std::string_view fileName, TCustomCanvas& canvas, int maxWidth) {
  std::string path(fileName);
  if (canvas.TextWidth(path) <= maxWidth) return path;
  const std::size_t rootLength = RootLength(fileName);
  const std::string root(fileName.substr(0, rootLength));
  // The folders between the root and the name, without separators.
  std::vector<std::string> folders;
  std::string_view rest = fileName.substr(rootLength);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= rest.size(); ++i) {
    if (i < rest.size() && !IsPathDelimiter(rest[i])) continue;
    if (i > start) folders.emplace_back(rest.substr(start, i - start));
    start = i + 1;
  }
  if (folders.empty()) return path;
  std::string name = folders.back();
  folders.pop_back();
  const std::string delimiter(1, PathDelim);
  for (std::size_t dropped = 1; dropped <= folders.size(); ++dropped) {
    std::string candidate = root + delimiter + "...";
    for (std::size_t i = dropped; i < folders.size(); ++i) candidate += delimiter + folders[i];
    candidate += delimiter + name;
    if (canvas.TextWidth(candidate) <= maxWidth) return candidate;
  }
  std::string withoutRoot = "..." + delimiter + name;
  if (canvas.TextWidth(withoutRoot) <= maxWidth) return withoutRoot;
  return name;
}
