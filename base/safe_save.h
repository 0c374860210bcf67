#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/file_stream.h"

// Writes a file without ever destroying the old one first: the new content goes to a temporary file
// in the same folder, which replaces the original only when it is complete. A failure at any step
// raises and leaves the original untouched; the temporary file is removed.
//
// A file with more than one name (hard links) stays one file for all of them: moving the new
// content over one name would leave the others on the old content. Its complete new content is
// copied over the file in place instead: first the part beyond the old end, which takes all the
// room the save needs (a full disk fails there, and the file is cut back to what it was), then the
// beginning, which only overwrites. Only a failure of the system in that last step can leave the
// file part old, part new.
class TSafeSaveStream : public TStream {
 public:
  explicit TSafeSaveStream(std::string fileName);  // throws EFCreateError
  ~TSafeSaveStream() override;                     // discards the new content unless committed
  TSafeSaveStream(const TSafeSaveStream&) = delete;
  TSafeSaveStream& operator=(const TSafeSaveStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override;
  void SetSize(std::int64_t size) override;

  // Closes the temporary file and moves it over the target. Raises EWriteError or EInOutError when
  // that fails; the target then still holds its old content.
  void Commit();

  const std::string& FileName() const { return FileName_; }
  const std::string& TempFileName() const { return TempFileName_; }

 private:
  // Copies the complete temporary file over the target's own content.
  void WriteInPlace();

  std::string FileName_;
  std::string TempFileName_;
  std::unique_ptr<TFileStream> Temp_;
  bool Committed_ = false;
};

// Safe-saves the bytes, or whatever `write` puts into the stream it is given.
void SafeSaveFile(const std::string& fileName, std::string_view content);
void SafeSaveFile(const std::string& fileName, const std::function<void(TStream&)>& write);

// Removes the temporary files that saves of `fileName` left behind when their program ended before
// finishing. Call it only while no other save of that file can be running (under the caller's lock).
void RemoveLeftoverTempFiles(const std::string& fileName);
