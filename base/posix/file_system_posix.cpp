#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one name before it takes them for a loop.
constexpr int kMaxLinkHops = 40;

}  // namespace

bool FileExists(const std::string& fileName) {
  std::error_code error;
  return fs::is_regular_file(fileName, error);
}

bool DirectoryExists(const std::string& dirName) {
  std::error_code error;
  return fs::is_directory(dirName, error);
}

bool RemoveFile(const std::string& fileName) {
  std::error_code error;
  fs::remove(fileName, error);
  return !fs::exists(fs::symlink_status(fileName, error));
}

bool RemoveEmptyFolder(const std::string& dirName) {
  return ::rmdir(dirName.c_str()) == 0;
}

std::string LinkedFileName(const std::string& fileName) {
  std::string name = fileName;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(name, error))) return name;
    const std::string target = fs::read_symlink(name, error).string();
    if (error || target.empty()) return fileName;
    // A relative link names its target from the link's own folder.
    std::string next = target.front() == '/' ? std::string() : ExtractFilePath(name);
    next += target;
    name = std::move(next);
  }
  return fileName;
}

void MoveFileOver(const std::string& source, const std::string& target) {
  // rename replaces the target in one step, so a reader sees either the old or the new file.
  if (std::rename(source.c_str(), target.c_str()) != 0)
    throw EInOutError("Cannot replace file \"" + target + "\"");
}

int FileNameCount(const std::string& fileName) {
  struct stat status {};
  return ::stat(fileName.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? static_cast<int>(status.st_nlink)
                                                                           : 0;
}

std::optional<std::int64_t> FileSizeOf(const std::string& fileName) {
  std::error_code error;
  auto size = fs::file_size(fileName, error);
  if (error) return std::nullopt;
  return static_cast<std::int64_t>(size);
}

std::optional<std::int64_t> FileWriteTime(const std::string& fileName) {
  std::error_code error;
  auto time = fs::last_write_time(fileName, error);
  if (error) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

std::vector<std::string> ListFiles(const std::string& dirName, const std::string& extension) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(dirName, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string name = it->path().filename().string();
    std::string ext = it->path().extension().string();
    if (extension.empty() || (ext.size() > 1 && SameText(ext.substr(1), extension))) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
