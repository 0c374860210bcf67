#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/mapped_file.h"

bool TMappedFile::Open(const std::string& fileName) {
  Close();
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  void* view = nullptr;
  if (ok && info.st_size > 0) {
    view = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ok = view != MAP_FAILED;
  }
  // The mapping stays valid after the descriptor is closed.
  ::close(fd);
  if (!ok) return false;
  FileName_ = fileName;
  Data_ = static_cast<const std::uint8_t*>(view);
  Size_ = view != nullptr ? static_cast<std::size_t>(info.st_size) : 0;
  Active_ = true;
  return true;
}

void TMappedFile::Close() {
  if (Data_ != nullptr) ::munmap(const_cast<std::uint8_t*>(Data_), Size_);
  FileName_.clear();
  Data_ = nullptr;
  Size_ = 0;
  Active_ = false;
}
