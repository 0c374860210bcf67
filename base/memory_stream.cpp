#include "base/memory_stream.h"

#include <algorithm>
#include <cstring>

#include "base/exception.h"
#include "base/file_stream.h"
#include "base/safe_save.h"

TMemoryStream::TMemoryStream(std::string_view initial) : Data_(initial.begin(), initial.end()) {}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  if (Position_ >= Data_.size()) return 0;
  std::size_t n = std::min(count, Data_.size() - Position_);
  std::memcpy(buffer, Data_.data() + Position_, n);
  Position_ += n;
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  if (Position_ + count > Data_.size()) Data_.resize(Position_ + count);
  std::memcpy(Data_.data() + Position_, buffer, count);
  Position_ += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == TSeekOrigin::soCurrent) base = static_cast<std::int64_t>(Position_);
  if (origin == TSeekOrigin::soEnd) base = static_cast<std::int64_t>(Data_.size());
  std::int64_t target = base + offset;
  if (target < 0) throw EStreamError("Seek before the start of a stream");
  // Seeking past the end is allowed; a later write fills the gap with zeros.
  Position_ = static_cast<std::size_t>(target);
  return target;
}

void TMemoryStream::SetSize(std::int64_t size) {
  if (size < 0) throw EStreamError("Negative stream size");
  Data_.resize(static_cast<std::size_t>(size));
  Position_ = std::min(Position_, Data_.size());
}

void TMemoryStream::Clear() {
  Data_.clear();
  Position_ = 0;
}

std::string_view TMemoryStream::View() const {
  return {reinterpret_cast<const char*>(Data_.data()), Data_.size()};
}

void TMemoryStream::LoadFromStream(TStream& source) {
  // Read to the end in chunks rather than trusting the size a source reports.
  constexpr std::size_t kChunk = 65536;
  source.SetPosition(0);
  std::vector<std::uint8_t> data;
  std::size_t got = 0;
  do {
    data.resize(data.size() + kChunk);
    got = source.Read(data.data() + data.size() - kChunk, kChunk);
    data.resize(data.size() - kChunk + got);
  } while (got == kChunk);
  Data_ = std::move(data);
  Position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileMode::fmOpenRead);
  LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& target) const {
  target.WriteBuffer(Data_.data(), Data_.size());
}

void TMemoryStream::SaveToFile(const std::string& fileName) const {
  SafeSaveFile(fileName, View());
}
