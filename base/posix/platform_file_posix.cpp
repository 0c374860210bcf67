#include <sys/types.h>
#include <unistd.h>

#include "base/platform_file.h"

bool PlatformSeek(std::FILE* file, std::int64_t offset, int whence) {
  return fseeko(file, static_cast<off_t>(offset), whence) == 0;
}

std::int64_t PlatformTell(std::FILE* file) {
  return static_cast<std::int64_t>(ftello(file));
}

bool PlatformTruncate(std::FILE* file, std::int64_t size) {
  return std::fflush(file) == 0 && ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

bool PlatformSync(std::FILE* file) {
  return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}
