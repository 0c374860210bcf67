#include "base/file_name.h"

#include <algorithm>
#include <array>

#include "base/ansi_string.h"

namespace {

// Names the system opens as devices in any folder, whatever extension follows them.
constexpr std::array<std::string_view, 6> kDeviceNames = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
// "COM" and "LPT" with one digit, superscript digits (code page 1252) included.
constexpr std::string_view kPortDigits = "0123456789\xB9\xB2\xB3";

bool IsDeviceName(std::string_view part) {
  part = part.substr(0, part.find_first_of(".:"));
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  if (std::any_of(kDeviceNames.begin(), kDeviceNames.end(),
                  [part](std::string_view d) { return SameText(part, d); }))
    return true;
  return part.size() == 4 && (SameText(part.substr(0, 3), "COM") || SameText(part.substr(0, 3), "LPT")) &&
         kPortDigits.find(part[3]) != std::string_view::npos;
}

bool IsUrl(std::string_view name) {
  // One letter before ":" is a drive.
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  return std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == '.';
  });
}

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

bool IsNetworkOrDevicePath(std::string_view name) {
  while (!name.empty() && static_cast<unsigned char>(name.front()) <= ' ') name.remove_prefix(1);
  if (name.size() >= 2 && IsPathDelimiter(name[0]) && IsPathDelimiter(name[1])) return true;
  if (name.size() >= 4 && IsPathDelimiter(name[0]) && name[1] == '?' && name[2] == '?' &&
      IsPathDelimiter(name[3]))
    return true;
  if (IsUrl(name)) return true;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.size(), name.find_first_of("\\/", start));
    if (IsDeviceName(name.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}
