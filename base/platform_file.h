#pragma once

#include <cstdint>
#include <cstdio>

// What TFileStream needs from the platform beyond the standard C file functions: positions and sizes
// beyond 2 GB and cutting a file short. Implemented once per platform.

// `whence` is SEEK_SET, SEEK_CUR or SEEK_END; false on failure.
bool PlatformSeek(std::FILE* file, std::int64_t offset, int whence);
// The position, or -1 on failure.
std::int64_t PlatformTell(std::FILE* file);
// Sets the length of an open file (after flushing it); false on failure.
bool PlatformTruncate(std::FILE* file, std::int64_t size);
// Writes buffered data and asks the system to put it on the disk; false on failure.
bool PlatformSync(std::FILE* file);
