#include "richtext/formats/linked_file.h"

#include "base/file_name.h"

namespace {

bool IsAbsoluteName(std::string_view name) {
  return (!name.empty() && (name.front() == '/' || name.front() == '\\')) ||
         (name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::string ResolveLinkedFile(std::string_view documentFolder, std::string_view fileName) {
  if (fileName.empty() || IsNetworkOrDevicePath(fileName)) return {};
  if (IsAbsoluteName(fileName)) return std::string(fileName);
  if (documentFolder.empty()) return {};
  return CombinePath(documentFolder, fileName);
}
