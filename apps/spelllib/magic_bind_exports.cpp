// The host binding table and its adapters: a host that only knows texts and integers by reference
// reaches eight of the library's functions through it.
#include <array>
#include <cstdint>
#include <optional>

#include "apps/spelllib/lexivet.h"

namespace {

constexpr std::int32_t Failed = 1;

// The host passes a window handle as a 32-bit integer; handles keep their meaning in their low
// 32 bits and are widened with the sign, as the system itself does.
HWND HandleOf(std::int32_t value) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(value));
}

// On 64-bit Windows the stack clean-up conventions coincide; the declared mix is what a 32-bit host
// expects of the table: every adapter leaves its arguments to the caller, RestoreClipboard's removes
// its own.
std::int32_t __cdecl MagicLexivetHandle(const char* sOptions, const std::int32_t* wHandle,
                                        const std::int32_t* CheckSelectedOnly) {
  if (wHandle == nullptr || CheckSelectedOnly == nullptr) return Failed;
  return LexivetHandle(sOptions, HandleOf(*wHandle), *CheckSelectedOnly);
}

std::int32_t __cdecl MagicLexivetString(const char* sOptions, const char* sText, char* sOutput,
                                        const std::int32_t* MaxLen) {
  if (MaxLen == nullptr) return Failed;
  return LexivetString(sOptions, sText, sOutput, *MaxLen);
}

std::int32_t __cdecl MagicLexivetFile(const char* sOptions, const char* sFilename) {
  return LexivetFile(sOptions, sFilename);
}

std::int32_t __cdecl MagicLexivetClipboard(const char* sOptions, const char* sText) {
  return LexivetClipboard(sOptions, sText);
}

std::int32_t __cdecl MagicBackupClipboard(char* sDest, const std::int32_t* MaxLen) {
  if (MaxLen == nullptr) return Failed;
  return BackupClipboard(sDest, *MaxLen);
}

std::int32_t __cdecl MagicGetClipboardSize() {
  return GetClipboardSize();
}

std::int32_t __stdcall MagicRestoreClipboard(const char* sText) {
  return RestoreClipboard(sText);
}

std::int32_t __cdecl MagicInstantSpellExecute() {
  return InstantSpellExecute();
}

constexpr char LibraryName[] = "Lexivet";

// An address as the table holds it, when it lies below 2 GB.
std::optional<std::uint32_t> Address32(const void* address) {
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  if (value > 0x7FFFFFFFU) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

struct TEntrySource {
  const char* Name;
  const void* Adapter;
  std::uint16_t ArgumentCount;
  const char* Types;
};

// Hosts written for this table expect the string entry to declare five arguments, though its type
// string and its adapter have four; the fifth a host passes is left unread.
const std::array<TEntrySource, 8> EntrySources = {{
    {"LexivetHandle", reinterpret_cast<const void*>(&MagicLexivetHandle), 3, "ALLL"},
    {"LexivetString", reinterpret_cast<const void*>(&MagicLexivetString), 5, "AAALL"},
    {"LexivetFile", reinterpret_cast<const void*>(&MagicLexivetFile), 2, "AAL"},
    {"LexivetClipboard", reinterpret_cast<const void*>(&MagicLexivetClipboard), 2, "AAL"},
    {"BackupClipboard", reinterpret_cast<const void*>(&MagicBackupClipboard), 2, "ALL"},
    {"GetClipboardSize", reinterpret_cast<const void*>(&MagicGetClipboardSize), 0, "L"},
    {"RestoreClipboard", reinterpret_cast<const void*>(&MagicRestoreClipboard), 1, "AL"},
    {"InstantSpellExecute", reinterpret_cast<const void*>(&MagicInstantSpellExecute), 0, "L"},
}};

// Filled once, as the library loads, and never changed afterwards.
class TBindingTable {
 public:
  TBindingTable() {
    for (std::size_t i = 0; i < EntrySources.size(); ++i) {
      const TEntrySource& source = EntrySources[i];
      Entries_[i] = {Store(source.Name), Store(source.Adapter), source.ArgumentCount, Store(source.Types)};
    }
    Header_.EntryCount = static_cast<std::uint16_t>(EntrySources.size());
    Header_.Entries = Store(Entries_.data());
    Header_.LibraryName = Store(LibraryName);
  }

  // Null when an address of the table did not fit its field.
  const TMagicBind* Header() const { return Complete_ ? &Header_ : nullptr; }

 private:
  std::uint32_t Store(const void* address) {
    const std::optional<std::uint32_t> value = Address32(address);
    Complete_ = Complete_ && value.has_value();
    return value.value_or(0);
  }

  TMagicBind Header_{};
  std::array<TMagicBindEntry, EntrySources.size()> Entries_{};
  bool Complete_ = true;
};

const TBindingTable BindingTable;

}  // namespace

const TMagicBind* __stdcall MAGIC_BIND() {
  return BindingTable.Header();
}
