#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Builds a block of bytes in little-endian order: the counterpart of TByteReader for the tools that
// compile data files and for tests that make fixtures byte by byte.
class TByteWriter {
 public:
  void U8(std::uint8_t v) { Data_.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void U64(std::uint64_t v);
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Bytes(std::span<const std::uint8_t> bytes);
  void Chars(std::string_view chars);
  void Zeros(std::size_t count);

  // Overwrite bytes already written; raise EWriteError past the end.
  void PatchU16(std::size_t offset, std::uint16_t v);
  void PatchU32(std::size_t offset, std::uint32_t v);

  std::size_t Size() const { return Data_.size(); }
  const std::vector<std::uint8_t>& Data() const { return Data_; }
  std::string_view View() const;

 private:
  std::vector<std::uint8_t> Data_;
};
