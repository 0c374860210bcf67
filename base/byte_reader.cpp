#include "base/byte_reader.h"

#include <algorithm>

#include "base/exception.h"

namespace {

[[noreturn]] void ThrowPastEnd() {
  throw EReadError("Read past the end of the data");
}

template <class T>
T LittleEndianAt(std::span<const std::uint8_t> data, std::size_t offset) {
  if (offset > data.size() || sizeof(T) > data.size() - offset) ThrowPastEnd();
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value |= static_cast<T>(static_cast<T>(data[offset + i]) << (8 * i));
  return value;
}

}  // namespace

TByteReader::TByteReader(std::string_view data)
    : Data_(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()) {}

void TByteReader::Seek(std::size_t position) {
  if (position > Data_.size()) ThrowPastEnd();
  Position_ = position;
}

void TByteReader::Skip(std::size_t count) {
  if (!CanRead(count)) ThrowPastEnd();
  Position_ += count;
}

std::uint8_t TByteReader::U8() {
  std::uint8_t v = U8At(Position_);
  Position_ += 1;
  return v;
}

std::uint16_t TByteReader::U16() {
  std::uint16_t v = U16At(Position_);
  Position_ += 2;
  return v;
}

std::uint32_t TByteReader::U32() {
  std::uint32_t v = U32At(Position_);
  Position_ += 4;
  return v;
}

std::uint64_t TByteReader::U64() {
  std::uint64_t v = LittleEndianAt<std::uint64_t>(Data_, Position_);
  Position_ += 8;
  return v;
}

std::span<const std::uint8_t> TByteReader::Bytes(std::size_t count) {
  auto bytes = BytesAt(Position_, count);
  Position_ += count;
  return bytes;
}

std::string_view TByteReader::Chars(std::size_t count) {
  auto bytes = Bytes(count);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string_view TByteReader::CString(std::size_t maxCount) {
  std::size_t limit = std::min(maxCount, Remaining());
  for (std::size_t i = 0; i < limit; ++i) {
    if (Data_[Position_ + i] == 0) {
      std::string_view s(reinterpret_cast<const char*>(Data_.data() + Position_), i);
      Position_ += i + 1;
      return s;
    }
  }
  throw EReadError("Unterminated string in the data");
}

std::uint8_t TByteReader::U8At(std::size_t offset) const {
  return LittleEndianAt<std::uint8_t>(Data_, offset);
}

std::uint16_t TByteReader::U16At(std::size_t offset) const {
  return LittleEndianAt<std::uint16_t>(Data_, offset);
}

std::uint32_t TByteReader::U32At(std::size_t offset) const {
  return LittleEndianAt<std::uint32_t>(Data_, offset);
}

std::span<const std::uint8_t> TByteReader::BytesAt(std::size_t offset, std::size_t count) const {
  if (offset > Data_.size() || count > Data_.size() - offset) ThrowPastEnd();
  return Data_.subspan(offset, count);
}
