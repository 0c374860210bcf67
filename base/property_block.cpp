#include "base/property_block.h"

#include <array>
#include <utility>

#include "base/ansi_string.h"
#include "base/stream.h"

namespace {

void WriteBytes(TStream& stream, std::string_view bytes) {
  stream.WriteBuffer(bytes.data(), bytes.size());
}

template <class T>
void WriteLittleEndian(TStream& stream, T value) {
  std::array<std::uint8_t, sizeof(T)> bytes{};
  auto raw = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(raw >> (8 * i));
  stream.WriteBuffer(bytes.data(), bytes.size());
}

// Reads exactly `count` bytes when the stream has them; false otherwise, nothing allocated first.
bool ReadBytes(TStream& stream, std::string& out, std::uint64_t count) {
  const std::int64_t left = stream.Size() - stream.Position();
  if (left < 0 || count > static_cast<std::uint64_t>(left)) return false;
  out.resize(static_cast<std::size_t>(count));
  return count == 0 || stream.Read(out.data(), out.size()) == out.size();
}

template <class T>
bool ReadLittleEndian(TStream& stream, T& value) {
  std::array<std::uint8_t, sizeof(T)> bytes{};
  if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) return false;
  std::uint64_t raw = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) raw |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  value = static_cast<T>(raw);
  return true;
}

void WriteEntry(TStream& stream, const TPropertyEntry& entry) {
  WriteLittleEndian<std::uint8_t>(stream, static_cast<std::uint8_t>(entry.Name.size()));
  WriteBytes(stream, entry.Name);
  WriteLittleEndian<std::uint8_t>(stream, static_cast<std::uint8_t>(entry.Type));
  switch (entry.Type) {
    case TPropertyType::Integer:
      WriteLittleEndian<std::int64_t>(stream, entry.GetInteger());
      break;
    case TPropertyType::Boolean:
      WriteLittleEndian<std::uint8_t>(stream, entry.GetInteger() != 0 ? 1 : 0);
      break;
    case TPropertyType::String:
    case TPropertyType::Binary: {
      const std::string value = entry.GetString();
      WriteLittleEndian<std::uint32_t>(stream, static_cast<std::uint32_t>(value.size()));
      WriteBytes(stream, value);
      break;
    }
  }
}

// Reads one value of the type; `known` receives it when the table has a matching entry.
bool ReadValue(TStream& stream, TPropertyType type, const TPropertyEntry* known) {
  switch (type) {
    case TPropertyType::Integer:
    case TPropertyType::Boolean: {
      std::int64_t value = 0;
      if (type == TPropertyType::Integer) {
        if (!ReadLittleEndian(stream, value)) return false;
      } else {
        std::uint8_t flag = 0;
        if (!ReadLittleEndian(stream, flag)) return false;
        value = flag != 0 ? 1 : 0;
      }
      if (known != nullptr && known->SetInteger) known->SetInteger(value);
      return true;
    }
    case TPropertyType::String:
    case TPropertyType::Binary: {
      std::uint32_t length = 0;
      std::string value;
      if (!ReadLittleEndian(stream, length) || !ReadBytes(stream, value, length)) return false;
      if (known != nullptr && known->SetString) known->SetString(std::move(value));
      return true;
    }
  }
  return false;
}

}  // namespace

void TPropertyTable::Integer(std::string name, std::function<std::int64_t()> get,
                             std::function<void(std::int64_t)> set) {
  TPropertyEntry entry;
  entry.Name = std::move(name);
  entry.Type = TPropertyType::Integer;
  entry.GetInteger = std::move(get);
  entry.SetInteger = std::move(set);
  Entries_.push_back(std::move(entry));
}

void TPropertyTable::String(std::string name, std::function<std::string()> get,
                            std::function<void(std::string)> set) {
  TPropertyEntry entry;
  entry.Name = std::move(name);
  entry.Type = TPropertyType::String;
  entry.GetString = std::move(get);
  entry.SetString = std::move(set);
  Entries_.push_back(std::move(entry));
}

void TPropertyTable::Boolean(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  TPropertyEntry entry;
  entry.Name = std::move(name);
  entry.Type = TPropertyType::Boolean;
  entry.GetInteger = [get = std::move(get)] { return get() ? 1 : 0; };
  entry.SetInteger = [set = std::move(set)](std::int64_t value) { set(value != 0); };
  Entries_.push_back(std::move(entry));
}

void TPropertyTable::Binary(std::string name, std::function<std::string()> get,
                            std::function<void(std::string)> set, std::function<bool()> stored) {
  TPropertyEntry entry;
  entry.Name = std::move(name);
  entry.Type = TPropertyType::Binary;
  entry.GetString = std::move(get);
  entry.SetString = std::move(set);
  entry.Stored = std::move(stored);
  Entries_.push_back(std::move(entry));
}

const TPropertyEntry* TPropertyTable::Find(std::string_view name) const {
  for (const TPropertyEntry& entry : Entries_)
    if (SameText(entry.Name, name)) return &entry;
  return nullptr;
}

void WritePropertyBlock(TStream& stream, const TPropertyTable& table) {
  WriteBytes(stream, kPropertyBlockMark);
  for (const TPropertyEntry& entry : table.Entries()) {
    if (entry.Name.empty() || entry.Name.size() > kMaxPropertyNameLength) continue;
    if (entry.Stored && !entry.Stored()) continue;
    WriteEntry(stream, entry);
  }
  WriteLittleEndian<std::uint8_t>(stream, 0);
}

bool ReadPropertyBlock(TStream& stream, const TPropertyTable& table) {
  std::string mark;
  if (!ReadBytes(stream, mark, kPropertyBlockMark.size()) || mark != kPropertyBlockMark) return false;
  // Each entry takes at least one byte, so the stream's size bounds the loop.
  for (;;) {
    std::uint8_t nameLength = 0;
    if (!ReadLittleEndian(stream, nameLength)) return false;
    if (nameLength == 0) return true;
    std::string name;
    std::uint8_t type = 0;
    if (!ReadBytes(stream, name, nameLength) || !ReadLittleEndian(stream, type)) return false;
    if (type < static_cast<std::uint8_t>(TPropertyType::Integer) ||
        type > static_cast<std::uint8_t>(TPropertyType::Binary))
      return false;
    const auto kind = static_cast<TPropertyType>(type);
    const TPropertyEntry* known = table.Find(name);
    // A known name with another type is skipped like an unknown one.
    if (known != nullptr && known->Type != kind) known = nullptr;
    if (!ReadValue(stream, kind, known)) return false;
  }
}
