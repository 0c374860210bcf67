#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/stream.h"

enum class TFileMode {
  fmOpenRead,       // existing file, read only
  fmOpenWrite,      // existing file, write only
  fmOpenReadWrite,  // existing file
  fmCreate,         // new or emptied file, read and write
};

// A stream over a file on disk. Opening failures raise EFOpenError (EFCreateError for fmCreate).
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& fileName, TFileMode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override;
  void SetSize(std::int64_t size) override;

  const std::string& FileName() const { return FileName_; }
  // Writes buffered bytes out and closes the file; raises EWriteError when that fails, so a
  // caller that must know the file is complete can learn it. With `syncToDisk` it also waits until
  // the system has the data on the disk.
  void Close(bool syncToDisk = false);

 private:
  std::string FileName_;
  std::FILE* File_ = nullptr;
  bool Writing_ = false;  // the last operation wrote, so a read must seek first
  bool Reading_ = false;
};
