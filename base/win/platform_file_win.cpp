#include <io.h>

#include "base/platform_file.h"

bool PlatformSeek(std::FILE* file, std::int64_t offset, int whence) {
  return _fseeki64(file, offset, whence) == 0;
}

std::int64_t PlatformTell(std::FILE* file) {
  return _ftelli64(file);
}

bool PlatformTruncate(std::FILE* file, std::int64_t size) {
  return std::fflush(file) == 0 && _chsize_s(_fileno(file), size) == 0;
}

bool PlatformSync(std::FILE* file) {
  return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}
