#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Bounds-checked little-endian reading of a block of bytes from outside (a mapped file, a buffer, a
// caller's data). Every read that would pass the end raises EReadError and leaves the position where
// it was, so a reader of a damaged file reports it instead of touching memory it does not own.
class TByteReader {
 public:
  TByteReader() = default;
  explicit TByteReader(std::span<const std::uint8_t> data) : Data_(data) {}
  explicit TByteReader(std::string_view data);

  std::size_t Size() const { return Data_.size(); }
  std::size_t Position() const { return Position_; }
  std::size_t Remaining() const { return Data_.size() - Position_; }
  bool AtEnd() const { return Position_ == Data_.size(); }
  bool CanRead(std::size_t count) const { return count <= Remaining(); }

  void Seek(std::size_t position);  // up to Size()
  void Skip(std::size_t count);

  std::uint8_t U8();
  std::uint16_t U16();
  std::uint32_t U32();
  std::uint64_t U64();
  std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() { return static_cast<std::int64_t>(U64()); }

  std::span<const std::uint8_t> Bytes(std::size_t count);
  std::string_view Chars(std::size_t count);
  // A zero-terminated string within the next `maxCount` bytes (fewer at the end of the data); the
  // position moves past the terminator. Raises EReadError when no terminator is found.
  std::string_view CString(std::size_t maxCount);

  // Reads at an absolute offset without moving the position.
  std::uint8_t U8At(std::size_t offset) const;
  std::uint16_t U16At(std::size_t offset) const;
  std::uint32_t U32At(std::size_t offset) const;
  std::span<const std::uint8_t> BytesAt(std::size_t offset, std::size_t count) const;

  std::span<const std::uint8_t> Data() const { return Data_; }

 private:
  std::span<const std::uint8_t> Data_;
  std::size_t Position_ = 0;
};
