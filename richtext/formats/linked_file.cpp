#include "richtext/formats/linked_file.h"

#include <algorithm>

#include "base/file_name.h"

namespace {

bool IsNetworkName(std::string_view name) {
  if (name.starts_with("\\\\") || name.starts_with("//")) return true;
  // A scheme of two letters or more ("http:", "file:"); one letter before ":" is a drive.
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  return std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == '.';
  });
}

bool IsAbsoluteName(std::string_view name) {
  return (!name.empty() && (name.front() == '/' || name.front() == '\\')) ||
         (name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::string ResolveLinkedFile(std::string_view documentFolder, std::string_view fileName) {
  if (fileName.empty() || IsNetworkName(fileName)) return {};
  if (IsAbsoluteName(fileName)) return std::string(fileName);
  if (documentFolder.empty()) return {};
  return CombinePath(documentFolder, fileName);
}
