#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/stream.h"

// A stream over a growable block of memory.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string_view initial);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override { return static_cast<std::int64_t>(Data_.size()); }
  void SetSize(std::int64_t size) override;

  void Clear();
  std::span<const std::uint8_t> Bytes() const { return Data_; }
  std::uint8_t* Memory() { return Data_.data(); }
  std::string_view View() const;

  void LoadFromStream(TStream& source);
  void LoadFromFile(const std::string& fileName);  // throws EFOpenError, EReadError
  void SaveToStream(TStream& target) const;
  void SaveToFile(const std::string& fileName) const;  // safe save

 private:
  std::vector<std::uint8_t> Data_;
  std::size_t Position_ = 0;
};
