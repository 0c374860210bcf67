#include "base/file_name.h"

namespace {

// Index just past the last folder separator or drive colon: where the file name begins.
std::size_t NameStart(std::string_view fileName) {
  std::size_t pos = fileName.find_last_of("\\/:");
  return pos == std::string_view::npos ? 0 : pos + 1;
}

}  // namespace

bool IsPathDelimiter(char c) {
  return c == '\\' || c == '/';
}

std::string ExtractFilePath(std::string_view fileName) {
  return std::string(fileName.substr(0, NameStart(fileName)));
}

std::string ExtractFileDir(std::string_view fileName) {
  std::string_view dir = fileName.substr(0, NameStart(fileName));
  // Keep the separator of a root ("\" or "C:\") so the result still names that root.
  if (dir.size() > 1 && IsPathDelimiter(dir.back()) && dir[dir.size() - 2] != ':') dir.remove_suffix(1);
  return std::string(dir);
}

std::string ExtractFileName(std::string_view fileName) {
  return std::string(fileName.substr(NameStart(fileName)));
}

std::string ExtractFileExt(std::string_view fileName) {
  std::size_t start = NameStart(fileName);
  std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(fileName.substr(dot));
}

std::string ChangeFileExt(std::string_view fileName, std::string_view ext) {
  std::size_t start = NameStart(fileName);
  std::size_t dot = fileName.rfind('.');
  std::string result(dot == std::string_view::npos || dot < start ? fileName : fileName.substr(0, dot));
  result.append(ext);
  return result;
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string result(path);
  if (result.empty() || !IsPathDelimiter(result.back())) result.push_back(PathDelim);
  return result;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  while (path.size() > 1 && IsPathDelimiter(path.back())) path.remove_suffix(1);
  return std::string(path);
}

std::string CombinePath(std::string_view dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  while (!name.empty() && IsPathDelimiter(name.front())) name.remove_prefix(1);
  return IncludeTrailingPathDelimiter(dir) + std::string(name);
}
