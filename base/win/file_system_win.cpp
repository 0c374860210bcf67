#include "base/win/windows_api.h"

#include <algorithm>
#include <string_view>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"

namespace {

bool GetAttributes(const std::string& name, WIN32_FILE_ATTRIBUTE_DATA& data) {
  return GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data) != 0;
}

// The prefix the system puts before the names it gives out in full: "\\?\" for a drive's path,
// "\\?\UNC\" for a share's.
constexpr std::string_view kLongPathPrefix = "\\\\?\\";
constexpr std::string_view kLongSharePrefix = "\\\\?\\UNC\\";

std::string WithoutLongPathPrefix(std::string_view name) {
  if (name.starts_with(kLongSharePrefix))
    return std::string("\\\\").append(name.substr(kLongSharePrefix.size()));
  if (name.starts_with(kLongPathPrefix)) return std::string(name.substr(kLongPathPrefix.size()));
  return std::string(name);
}

}  // namespace

bool FileExists(const std::string& fileName) {
  DWORD attributes = GetFileAttributesA(fileName.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& dirName) {
  DWORD attributes = GetFileAttributesA(dirName.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const std::string& fileName) {
  DeleteFileA(fileName.c_str());
  return GetFileAttributesA(fileName.c_str()) == INVALID_FILE_ATTRIBUTES;
}

bool RemoveEmptyFolder(const std::string& dirName) {
  return RemoveDirectoryA(dirName.c_str()) != 0;
}

void MoveFileOver(const std::string& source, const std::string& target) {
  if (!MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw EInOutError("Cannot replace file \"" + target + "\"");
}

// The system follows a link when it opens it; the name it gives the opened file is the target's. A
// link whose target is missing cannot be opened and is left as it is.
std::string LinkedFileName(const std::string& fileName) {
  const DWORD attributes = GetFileAttributesA(fileName.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return fileName;
  HANDLE file = CreateFileA(fileName.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return fileName;
  std::string target(MAX_PATH, '\0');
  DWORD length = GetFinalPathNameByHandleA(file, target.data(), static_cast<DWORD>(target.size()), 0);
  if (length >= target.size()) {
    target.assign(length + 1, '\0');
    length = GetFinalPathNameByHandleA(file, target.data(), static_cast<DWORD>(target.size()), 0);
  }
  CloseHandle(file);
  if (length == 0 || length >= target.size()) return fileName;
  return WithoutLongPathPrefix(std::string_view(target).substr(0, length));
}

int FileNameCount(const std::string& fileName) {
  HANDLE file = CreateFileA(fileName.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = GetFileInformationByHandle(file, &information) != 0;
  CloseHandle(file);
  return known && !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
             ? static_cast<int>(information.nNumberOfLinks)
             : 0;
}

std::optional<std::int64_t> FileSizeOf(const std::string& fileName) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetAttributes(fileName, data)) return std::nullopt;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) |
                                   data.nFileSizeLow);
}

std::optional<std::int64_t> FileWriteTime(const std::string& fileName) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetAttributes(fileName, data)) return std::nullopt;
  auto ticks = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
               data.ftLastWriteTime.dwLowDateTime;
  // File times count 100-nanosecond ticks.
  return static_cast<std::int64_t>(ticks) * 100;
}

std::vector<std::string> ListFiles(const std::string& dirName, const std::string& extension) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(CombinePath(dirName, "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string name = found.cFileName;
    std::string ext = ExtractFileExt(name);
    if (extension.empty() || (ext.size() > 1 && SameText(ext.substr(1), extension))) names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}
