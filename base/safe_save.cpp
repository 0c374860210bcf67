#include "base/safe_save.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

#include "base/ansi_string.h"
#include "base/exception.h"
#include "base/file_name.h"
#include "base/file_system.h"

namespace {

// Tries names beside the target until one is free; a leftover of an earlier crash never blocks a save.
constexpr int kTempNameAttempts = 100;
// A temporary file is named after its target: "name.~" + kTempDigits hex digits + ".tmp".
constexpr std::string_view kTempInfix = ".~";
constexpr std::string_view kTempExtension = ".tmp";
constexpr int kTempDigits = 8;
// The piece a save written in place copies at a time.
constexpr std::int64_t kCopyBlock = std::int64_t{64} * 1024;

bool IsTempNameOf(std::string_view candidate, std::string_view targetName) {
  const std::size_t prefix = targetName.size() + kTempInfix.size();
  if (candidate.size() != prefix + kTempDigits + kTempExtension.size() ||
      candidate.substr(0, targetName.size()) != targetName ||
      candidate.substr(targetName.size(), kTempInfix.size()) != kTempInfix ||
      candidate.substr(prefix + kTempDigits) != kTempExtension)
    return false;
  return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix),
                     candidate.begin() + static_cast<std::ptrdiff_t>(prefix + kTempDigits),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::unique_ptr<TFileStream> CreateTempBeside(const std::string& fileName, std::string& tempName) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    tempName =
        fileName + std::string(kTempInfix) + IntToHex(random(), kTempDigits) + std::string(kTempExtension);
    if (!FileExists(tempName)) return std::make_unique<TFileStream>(tempName, TFileMode::fmCreate);
  }
  throw EFCreateError("Cannot create a temporary file beside \"" + fileName + "\"");
}

// Copies [from, to) of `source` to the same place in `target`.
void CopyRange(TStream& source, TStream& target, std::int64_t from, std::int64_t to) {
  std::array<char, kCopyBlock> block{};
  source.SetPosition(from);
  target.SetPosition(from);
  for (std::int64_t at = from; at < to;) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(to - at, kCopyBlock));
    if (source.Read(block.data(), want) != want || target.Write(block.data(), want) != want)
      throw EWriteError("Cannot write the file in place");
    at += static_cast<std::int64_t>(want);
  }
}

// After a failed write past the old end: the file back at its old size, as far as the system lets.
// The failure being reported is the write's, so a further one here adds nothing.
void CutBack(TFileStream& written, const std::string& fileName, std::int64_t size) {
  try {
    written.Close();
  } catch (const Exception&) {
    // What could not be written is cut off below all the same.
  }
  try {
    TFileStream file(fileName, TFileMode::fmOpenReadWrite);
    file.SetSize(size);
    file.Close(true);
  } catch (const Exception&) {
    // Left longer than it was, with the old content whole at its beginning.
  }
}

}  // namespace

TSafeSaveStream::TSafeSaveStream(std::string fileName) : FileName_(std::move(fileName)) {
  Temp_ = CreateTempBeside(FileName_, TempFileName_);
}

TSafeSaveStream::~TSafeSaveStream() {
  if (Committed_) return;
  try {
    Temp_->Close();
  } catch (const Exception&) {
    // The content is being thrown away; a failed close changes nothing.
  }
  RemoveFile(TempFileName_);
}

std::size_t TSafeSaveStream::Read(void* buffer, std::size_t count) {
  return Temp_->Read(buffer, count);
}

std::size_t TSafeSaveStream::Write(const void* buffer, std::size_t count) {
  return Temp_->Write(buffer, count);
}

std::int64_t TSafeSaveStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  return Temp_->Seek(offset, origin);
}

std::int64_t TSafeSaveStream::Size() {
  return Temp_->Size();
}

void TSafeSaveStream::SetSize(std::int64_t size) {
  Temp_->SetSize(size);
}

void TSafeSaveStream::Commit() {
  if (Committed_) return;
  // The new content must be on the disk before it replaces the old, or a crash could leave neither.
  Temp_->Close(true);
  if (FileNameCount(FileName_) > 1) {
    WriteInPlace();
    RemoveFile(TempFileName_);
  } else {
    MoveFileOver(TempFileName_, FileName_);
  }
  Committed_ = true;
}

void TSafeSaveStream::WriteInPlace() {
  TFileStream source(TempFileName_, TFileMode::fmOpenRead);
  TFileStream target(FileName_, TFileMode::fmOpenReadWrite);
  const std::int64_t newSize = source.Size();
  const std::int64_t oldSize = target.Size();
  try {
    CopyRange(source, target, oldSize, newSize);
    // All the room the new content needs is taken: its beginning only writes over the old.
    target.Close(true);
  } catch (const Exception&) {
    CutBack(target, FileName_, oldSize);
    throw;
  }
  TFileStream over(FileName_, TFileMode::fmOpenReadWrite);
  CopyRange(source, over, 0, std::min(oldSize, newSize));
  over.SetSize(newSize);
  over.Close(true);
}

void SafeSaveFile(const std::string& fileName, std::string_view content) {
  TSafeSaveStream stream(fileName);
  stream.WriteString(content);
  stream.Commit();
}

void SafeSaveFile(const std::string& fileName, const std::function<void(TStream&)>& write) {
  TSafeSaveStream stream(fileName);
  write(stream);
  stream.Commit();
}

void RemoveLeftoverTempFiles(const std::string& fileName) {
  const std::string folder = ExtractFilePath(fileName);
  const std::string targetName = ExtractFileName(fileName);
  for (const std::string& name :
       ListFiles(folder.empty() ? "." : folder, std::string(kTempExtension.substr(1))))
    if (IsTempNameOf(name, targetName)) RemoveFile(folder + name);
}
