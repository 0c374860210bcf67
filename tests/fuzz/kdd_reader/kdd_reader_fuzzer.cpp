// Definitions databases arrive as files: whatever they hold, opening, look-ups, related words and
// nearby words must raise the engine's errors or succeed, stay inside their buffers and end. Odd
// first bytes overwrite bytes of a genuine small database (so the fuzzer reaches deep into valid
// blocks and records); even first bytes are the whole file.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/string_list.h"
#include "reference/wl_database.h"
#include "tests/support/reference/definitions_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::array<const char*, 8> kWords = {"dog", "dogs", "died", "better", "geese", "tall", "a", "zzz"};
// A look-up with its related and nearby words reads dozens of records, so each input looks up three
// of the words in turn, from the one its first byte's upper bits name: across inputs every word is
// looked up, each after the two before it.
constexpr std::size_t kWordsPerInput = 3;

const std::string& FileName() {
  static const std::string name = ProcessTempFolder().File("input.kdd");
  return name;
}

const std::vector<std::uint8_t>& Genuine() {
  static const std::vector<std::uint8_t> bytes = definitions_fixture::Small();
  return bytes;
}

std::vector<std::uint8_t> FileBytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || (data[0] & 1) == 0) return std::vector<std::uint8_t>(data, data + size);
  std::vector<std::uint8_t> bytes = Genuine();
  // Each group of four bytes: a 24-bit position in the file and the byte to put there.
  for (std::size_t i = 1; i + 4 <= size; i += 4) {
    const std::size_t at = (data[i] | (data[i + 1] << 8) | (data[i + 2] << 16)) % bytes.size();
    bytes[at] = data[i + 3];
  }
  return bytes;
}

void Exercise(TWLDatabase& database, const char* word) {
  try {
    database.Lookup(word);
    TWordLookup& result = *database.Result;
    if (result.Senses.Count() > 0) result.SelectSense(0);
    result.RelatedWords(0x0FFF);
    result.SelectSense(-1);
    for (int relation = 0; relation < 13; ++relation) result.RelatedWordsOf(relation);
    TStringList nearby;
    database.Index->NearbyWords(nearby, 5);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes = FileBytes(data, size);
  {
    std::ofstream out(FileName(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  TWLDatabase database;
  database.SetFileName(FileName());
  // Held open across every operation, as a program holds it through a burst of look-ups: each
  // operation opening the file anew would spend most of the input's time opening and seeking.
  TWLDatabaseOpen open(database);
  const std::size_t first = size == 0 ? 0 : data[0] >> 1;
  for (std::size_t i = 0; i < kWordsPerInput; ++i) Exercise(database, kWords[(first + i) % kWords.size()]);
  return 0;
}
