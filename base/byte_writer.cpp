#include "base/byte_writer.h"

#include "base/exception.h"

namespace {

template <class T>
void AppendLittleEndian(std::vector<std::uint8_t>& data, T v) {
  for (std::size_t i = 0; i < sizeof(T); ++i) data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

template <class T>
void PatchLittleEndian(std::vector<std::uint8_t>& data, std::size_t offset, T v) {
  if (offset > data.size() || sizeof(T) > data.size() - offset)
    throw EWriteError("Patch past the end of the data");
  for (std::size_t i = 0; i < sizeof(T); ++i) data[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

void TByteWriter::U16(std::uint16_t v) {
  AppendLittleEndian(Data_, v);
}
void TByteWriter::U32(std::uint32_t v) {
  AppendLittleEndian(Data_, v);
}
void TByteWriter::U64(std::uint64_t v) {
  AppendLittleEndian(Data_, v);
}

void TByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
  Data_.insert(Data_.end(), bytes.begin(), bytes.end());
}

void TByteWriter::Chars(std::string_view chars) {
  Data_.insert(Data_.end(), chars.begin(), chars.end());
}

void TByteWriter::Zeros(std::size_t count) {
  Data_.resize(Data_.size() + count, 0);
}

void TByteWriter::PatchU16(std::size_t offset, std::uint16_t v) {
  PatchLittleEndian(Data_, offset, v);
}
void TByteWriter::PatchU32(std::size_t offset, std::uint32_t v) {
  PatchLittleEndian(Data_, offset, v);
}

std::string_view TByteWriter::View() const {
  return {reinterpret_cast<const char*>(Data_.data()), Data_.size()};
}
