#pragma once

#include <string>
#include <string_view>

// File-name arithmetic on strings, accepting both "\" and "/" as folder separators and, on the path
// drive, "C:". Nothing here touches the disk.

constexpr char PathDelim =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif

bool IsPathDelimiter(char c);
// The folder part including its trailing separator ("C:\dir\" of "C:\dir\a.txt"), or empty.
std::string ExtractFilePath(std::string_view fileName);
// The folder part without trailing separator.
std::string ExtractFileDir(std::string_view fileName);
std::string ExtractFileName(std::string_view fileName);
// The extension with its dot (".txt"), or empty.
std::string ExtractFileExt(std::string_view fileName);
// Replaces or adds the extension; `ext` includes its dot, empty removes it.
std::string ChangeFileExt(std::string_view fileName, std::string_view ext);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// `dir` and `name` joined with exactly one separator.
std::string CombinePath(std::string_view dir, std::string_view name);
// True for a name the system would open as something other than a file on a local disk: two leading
// separators of either kind (a UNC or device path: "\\host\share", "//host", "/\host",
// "\\?\UNC\...", "\\.\pipe\..."), an NT name ("\??\..."), a URL (a scheme of two letters or more
// before a colon: "http:", "file:"), or a reserved device name ("CON", "NUL", "COM1", "LPT1"...)
// as any part of the path, with or without an extension. Names a document holds are checked with
// this before any file-system call sees them.
bool IsNetworkOrDevicePath(std::string_view name);
