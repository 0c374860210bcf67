#include "base/mapped_file.h"

#include <utility>

TMappedFile::TMappedFile(TMappedFile&& other) noexcept {
  *this = std::move(other);
}

TMappedFile& TMappedFile::operator=(TMappedFile&& other) noexcept {
  if (this != &other) {
    Close();
    FileName_ = std::move(other.FileName_);
    Data_ = std::exchange(other.Data_, nullptr);
    Size_ = std::exchange(other.Size_, 0);
    Active_ = std::exchange(other.Active_, false);
    File_ = std::exchange(other.File_, nullptr);
    Mapping_ = std::exchange(other.Mapping_, nullptr);
    other.FileName_.clear();
  }
  return *this;
}
