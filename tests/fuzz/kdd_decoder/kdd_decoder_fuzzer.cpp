// The pieces of a definitions database decoded from arbitrary bytes: the code routines and the gloss
// unpacker must stay inside their buffers and end, and whatever they accept must code back the same.
// The synset record and index block parsers take the same bytes and may only refuse them.
#include <cstdint>
#include <span>
#include <string>

#include "base/exception.h"
#include "reference/gloss_packing.h"
#include "reference/index_lookup.h"
#include "reference/static_models.h"
#include "reference/synset.h"
#include "reference/wl_database.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  TSymbols first, second;
  if (DecodeCounts(input, first)) {
    TSymbols again;
    Check(DecodeCounts(EncodeCounts(first), again) && again == first);
  }
  std::string word;
  if (DecodeIndexWord(input, word)) {
    std::string again;
    Check(DecodeIndexWord(EncodeIndexWord(word), again) && again == word);
  }
  if (DecodeSynsetHeader(input, first, second)) {
    TSymbols types, numbers;
    Check(DecodeSynsetHeader(EncodeSynsetHeader(first, second), types, numbers) && types == first &&
          numbers == second);
  }
  std::string text;
  const TUnpackedGloss gloss = UnpackGloss(input, text, kMaxGlossLength);
  Check(text.size() <= kMaxGlossLength && gloss.PackedSize <= size);

  try {
    TSynset synset;
    Check(synset.ReadFromBytes(input) <= size);
  } catch (const Exception&) {
  }
  if (size >= 2) {
    TWLDatabase database;
    TIndexLookup index(database);
    TIndexDiskRec block(&index);
    try {
      index.ParseBlock(block, static_cast<std::uint16_t>(data[0] | (data[1] << 8)), input.subspan(2));
    } catch (const Exception&) {
    }
  }
  return 0;
}
