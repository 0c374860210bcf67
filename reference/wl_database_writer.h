#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reference/index_lookup.h"
#include "reference/synset.h"
#include "reference/word_morpher.h"

class TStream;

// What the writer had to cap to fit the format, and the sizes it reached.
struct TWLWriterReport {
  int Synsets = 0;
  int Pointers = 0;
  int CappedRecords = 0;    // synsets whose pointer list was cut to fit 2,048 bytes
  int DroppedPointers = 0;  // pointers cut that way, or with a word number above 27
  int CappedGlosses = 0;    // definitions cut to fit 3,000 characters of gloss
  int IndexWords = 0;
  int CappedIndexWords = 0;  // index words with more than 128 synsets, cut to 128
  int Blocks = 0;
  int LargestBlock = 0;   // words in the largest index block
  std::int64_t Size = 0;  // bytes written
};

// Assembles a whole definitions database from synsets and index words: synset records grouped by
// section, index blocks in directory order, then the tail. Records that exceed a limit of the format
// are cut to fit and counted in Report.
class TWLDatabaseWriter {
 public:
  // Takes a synset whose Section is set and whose pointer targets are ids answered by AddSynset
  // (they may name synsets added later); answers its id.
  std::size_t AddSynset(std::unique_ptr<TSynset> synset);
  // Adds synsets to the word's entry (the word is normalised here); a synset is listed once.
  void AddIndexWord(std::string_view word, std::span<const std::size_t> synsets);
  // Writes the database; raises EWLError when it cannot fit the format (synset area or index area
  // of 2^24 bytes or more, an index block of more than 2,499 words, a directory bucket of more than
  // 255 blocks, a pointer to an unknown synset).
  void Write(TStream& stream);

  TWordMorpher Lists;
  TWLWriterReport Report;

 private:
  void FitRecord(TSynset& synset);
  std::vector<std::uint32_t> WriteSynsets(TStream& stream,
                                          std::array<std::int32_t, kSectionCount>& sectionEnd);
  void WriteIndex(TStream& stream, const std::vector<std::uint32_t>& offsets, std::int64_t indexStart,
                  TIndexLookup& index);

  std::vector<std::unique_ptr<TSynset>> Synsets_;
  std::map<std::string, std::vector<std::size_t>> IndexWords_;
};
