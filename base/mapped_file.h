#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A file mapped read-only into memory for as long as the object is open. Large data files (main
// dictionaries) are read through it without being copied; combine with TByteReader to read them.
class TMappedFile {
 public:
  TMappedFile() = default;
  ~TMappedFile() { Close(); }
  TMappedFile(TMappedFile&& other) noexcept;
  TMappedFile& operator=(TMappedFile&& other) noexcept;
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;

  // False, leaving the object closed, when the file is missing, unreadable or cannot be mapped.
  // An empty file opens with empty data.
  bool Open(const std::string& fileName);
  void Close();

  bool Active() const { return Active_; }
  const std::string& FileName() const { return FileName_; }
  std::span<const std::uint8_t> Data() const { return {Data_, Size_}; }
  std::size_t Size() const { return Size_; }

 private:
  std::string FileName_;
  const std::uint8_t* Data_ = nullptr;
  std::size_t Size_ = 0;
  bool Active_ = false;
  // Platform handles: the POSIX build keeps nothing beyond the view; Windows keeps the file and the
  // mapping handle.
  void* File_ = nullptr;
  void* Mapping_ = nullptr;
};
