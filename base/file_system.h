#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file operations the portable code needs beyond streams. (Names steer clear of the Windows
// API macros, which would otherwise rename them in sources that include the Windows headers.)
// File names are strings in the active
// code page; each platform implements these with its own calls (on Windows the "A" functions).

bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& dirName);
// True when the file is gone afterwards (also when it never existed).
bool RemoveFile(const std::string& fileName);
// Removes the folder when it is empty, in one step that fails on anything else under that name (a
// file, a folder with entries). True when a folder was removed.
bool RemoveEmptyFolder(const std::string& dirName);
// The file a name leads to, for writing it in place: a symbolic link (on Windows a link the system
// follows, where it has them) is followed to the file it names, through any number of links up to
// the system's own limit, also when that file does not exist yet. Any other name comes back as it is,
// and so does a link that cannot be read or a chain of links too long to end.
std::string LinkedFileName(const std::string& fileName);
// Moves `source` over `target`, replacing it in one step where the platform allows; raises
// EInOutError on failure, leaving `target` as it was.
void MoveFileOver(const std::string& source, const std::string& target);
// How many names (hard links) the file has; 0 for a folder and for what cannot be examined.
int FileNameCount(const std::string& fileName);
// Size in bytes, or nothing when the file cannot be examined.
std::optional<std::int64_t> FileSizeOf(const std::string& fileName);
// The last-write time as a platform-neutral count (nanoseconds since an epoch of the platform's
// choosing), good for telling whether a file changed; nothing when the file cannot be examined.
std::optional<std::int64_t> FileWriteTime(const std::string& fileName);
// Names (without folder) of the files in `dirName` whose extension equals `extension` (without the
// dot; case-insensitive; empty for every file), sorted.
std::vector<std::string> ListFiles(const std::string& dirName, const std::string& extension);
