#include "base/file_stream.h"

#include "base/exception.h"
#include "base/file_system.h"
#include "base/platform_file.h"

namespace {

const char* FopenMode(TFileMode mode) {
  switch (mode) {
    case TFileMode::fmOpenRead:
      return "rb";
    case TFileMode::fmOpenWrite:
    case TFileMode::fmOpenReadWrite:
      return "r+b";
    case TFileMode::fmCreate:
      break;
  }
  return "w+b";
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : FileName_(fileName) {
  // Some C libraries open a folder for reading; it has no bytes to offer and a meaningless size.
  if (!DirectoryExists(fileName)) File_ = std::fopen(fileName.c_str(), FopenMode(mode));
  if (File_ == nullptr) {
    if (mode == TFileMode::fmCreate) throw EFCreateError("Cannot create file \"" + fileName + "\"");
    throw EFOpenError("Cannot open file \"" + fileName + "\"");
  }
}

TFileStream::~TFileStream() {
  if (File_ != nullptr) std::fclose(File_);
}

void TFileStream::Close(bool syncToDisk) {
  if (File_ == nullptr) return;
  bool flushed = syncToDisk ? PlatformSync(File_) : std::fflush(File_) == 0;
  bool closed = std::fclose(File_) == 0;
  File_ = nullptr;
  if (!flushed || !closed) throw EWriteError("Cannot write file \"" + FileName_ + "\"");
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  if (File_ == nullptr || count == 0) return 0;
  // C streams need a positioning call between a write and a read.
  if (Writing_) PlatformSeek(File_, 0, SEEK_CUR);
  Writing_ = false;
  Reading_ = true;
  return std::fread(buffer, 1, count, File_);
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  if (File_ == nullptr || count == 0) return 0;
  if (Reading_) PlatformSeek(File_, 0, SEEK_CUR);
  Reading_ = false;
  Writing_ = true;
  return std::fwrite(buffer, 1, count, File_);
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (File_ == nullptr) throw EStreamError("File \"" + FileName_ + "\" is closed");
  int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
               : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                  : SEEK_END;
  if (!(offset == 0 && whence == SEEK_CUR)) {
    if (!PlatformSeek(File_, offset, whence)) throw EStreamError("Cannot seek in file \"" + FileName_ + "\"");
    Reading_ = Writing_ = false;
  }
  std::int64_t position = PlatformTell(File_);
  if (position < 0) throw EStreamError("Cannot seek in file \"" + FileName_ + "\"");
  return position;
}

std::int64_t TFileStream::Size() {
  std::int64_t saved = Seek(0, TSeekOrigin::soCurrent);
  std::int64_t size = Seek(0, TSeekOrigin::soEnd);
  Seek(saved, TSeekOrigin::soBeginning);
  return size;
}

void TFileStream::SetSize(std::int64_t size) {
  if (File_ == nullptr || size < 0 || !PlatformTruncate(File_, size))
    throw EStreamError("Cannot change the size of file \"" + FileName_ + "\"");
  if (Seek(0, TSeekOrigin::soCurrent) > size) Seek(size, TSeekOrigin::soBeginning);
}
