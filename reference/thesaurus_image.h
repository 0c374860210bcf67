#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reference/thesaurus_model.h"

// Lays a thesaurus model out as the bytes of a compiled thesaurus file.
//
// The word index is a letter trie. Where only one word continues below a node, the rest of that word
// is stored as a tail: a chain of single-child nodes that need no parent link and carry nothing but
// their letters, so equal word endings ("-ation", "-ness") share one chain. This keeps far more words
// inside the 16-bit node references than a plain trie would.
class TThesaurusImage {
 public:
  // Raises Exception when the model does not fit the format (too many nodes or masters, a word too
  // long, a reference to a master that does not exist).
  explicit TThesaurusImage(const TThesaurusModel& model);

  // The nodes the given words would take, laid out as the image lays them out. The words must be
  // sorted in byte order, unique and not empty.
  static std::size_t CountNodes(const std::vector<std::string>& sortedWords);

  std::size_t NodeCount() const { return NodeCount_; }
  std::size_t WordCount() const { return WordCount_; }
  std::size_t MasterCount() const { return MasterCount_; }
  const std::vector<std::uint8_t>& Bytes() const { return Bytes_; }
  std::string_view View() const;

 private:
  std::size_t NodeCount_ = 0;
  std::size_t WordCount_ = 0;
  std::size_t MasterCount_ = 0;
  std::vector<std::uint8_t> Bytes_;
};
