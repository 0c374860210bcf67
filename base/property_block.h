#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TStream;

// The published properties of an object as a self-describing block: the mark "TPF0", then one
// entry per property (name, type, value) and a closing empty name. A reader skips every entry whose
// name or type its table does not know, so objects of older or newer versions read each other.
//
// Trust rule: a block is outside input. Every length is checked against the bytes left in the
// stream before anything is allocated or read, so a damaged block ends the read with false and
// never makes a large allocation.
enum class TPropertyType : std::uint8_t { Integer = 1, String = 2, Boolean = 3, Binary = 4 };

struct TPropertyEntry {
  std::string Name;
  TPropertyType Type = TPropertyType::Integer;
  std::function<std::int64_t()> GetInteger;
  std::function<void(std::int64_t)> SetInteger;
  std::function<std::string()> GetString;  // also the bytes of a Binary property
  std::function<void(std::string)> SetString;
  // A Binary property is written only when this answers true (an empty document stores no "Data").
  std::function<bool()> Stored;
};

// The property table of one object; each class adds its own entries to its base class's.
class TPropertyTable {
 public:
  void Integer(std::string name, std::function<std::int64_t()> get, std::function<void(std::int64_t)> set);
  void String(std::string name, std::function<std::string()> get, std::function<void(std::string)> set);
  void Boolean(std::string name, std::function<bool()> get, std::function<void(bool)> set);
  void Binary(std::string name, std::function<std::string()> get, std::function<void(std::string)> set,
              std::function<bool()> stored = nullptr);
  const std::vector<TPropertyEntry>& Entries() const { return Entries_; }
  // The entry with the name (case ignored), null when none.
  const TPropertyEntry* Find(std::string_view name) const;

 private:
  std::vector<TPropertyEntry> Entries_;
};

constexpr std::string_view kPropertyBlockMark = "TPF0";
constexpr std::size_t kMaxPropertyNameLength = 255;

void WritePropertyBlock(TStream& stream, const TPropertyTable& table);
// Reads a block from the stream's position into the table's setters. True when the block was read
// to its closing entry; false when it was damaged or cut short (what was read before stays set).
bool ReadPropertyBlock(TStream& stream, const TPropertyTable& table);
