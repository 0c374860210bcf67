#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TSynset;
class TWLDatabaseWriter;

// Reads Debian's lexical database files (data.noun ... index.adv, text of the Princeton lexical
// database format) into a definitions database writer: every synset with its words, pointers and
// gloss, and every index word with its synsets.
class TWordNetSource {
 public:
  // The four parts of speech the files cover, in the database's section order.
  static constexpr const char* kFileNames[] = {"noun", "verb", "adj", "adv"};

  // Raises Exception when a file cannot be read.
  void Read(const std::string& folder, TWLDatabaseWriter& writer);

  int MalformedLines = 0;
  int LeftOutPointers = 0;  // pointer types with no relation in the database (domain pointers)

  // Index lemmas of each part of speech (blanks for underscores), for the word-form lists.
  std::array<std::vector<std::string>, 4> Lemmas;

 private:
  struct TRawPointer {
    int Relation;
    int File;
    std::uint32_t Offset;
    std::uint8_t SourceWord;
    std::uint8_t TargetWord;
  };

  void ReadData(const std::string& path, int file, TWLDatabaseWriter& writer);
  void ReadIndex(const std::string& path, int file, TWLDatabaseWriter& writer);
  void ResolvePointers();

  std::unordered_map<std::uint64_t, std::size_t> Ids_;  // (file, offset) -> synset id
  std::vector<std::pair<TSynset*, std::vector<TRawPointer>>> Pending_;
};
