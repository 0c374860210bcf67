#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reference/wl_database_writer.h"

// Small definitions databases for tests, built with the database writer.
namespace definitions_fixture {

// One synset of a fixture: section, words, definition and pointers (targets are synset numbers in
// the order given).
struct TSynsetSpec {
  std::uint8_t Section;
  std::vector<std::string> Words;
  std::string Definition;
  std::vector<TSynsetPointer> Pointers;
};

struct TIndexSpec {
  std::string Word;
  std::vector<std::size_t> Synsets;
};

// The bytes of a database of these synsets and index words with these word-form lists.
std::vector<std::uint8_t> Build(const std::vector<TSynsetSpec>& synsets, const std::vector<TIndexSpec>& index,
                                const TWordMorpher& lists);

// A dozen senses of dog, die, good and their relatives; see the source for what is where.
std::vector<std::uint8_t> Small();

// The i-th of n two-letter words: "aa", "ab" ... "az", "ba" ...
std::string LetteredWord(int i);
// n index words LetteredWord(0 .. n - 1), each with one noun synset "number i"; they spread over
// many index blocks.
std::vector<std::uint8_t> Lettered(int n);

}  // namespace definitions_fixture
