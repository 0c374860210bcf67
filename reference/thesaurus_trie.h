#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The node layout of the thesaurus word index for a set of words: a letter trie whose single-word
// branches end in shared tail chains. Node 0 is the root; the nodes of the trie come first in
// breadth-first order, then the tail chains.
class TThesaurusTrie {
 public:
  struct TNode {
    std::uint8_t Letter = 0;
    std::vector<std::size_t> Children;  // in letter order
    bool HasParent = false;             // a parent other than the root
    std::size_t Parent = 0;
    bool EndsWord = false;
    bool HasTail = false;  // its single child starts the chain that ends its word
  };

  // The words must be sorted in byte order, unique and not empty.
  explicit TThesaurusTrie(const std::vector<std::string>& sortedWords);

  const std::vector<TNode>& Nodes() const { return Nodes_; }
  // The node that carries the meanings of word i (where it ends, or its tail node).
  std::size_t WordNode(std::size_t i) const { return WordNodes_[i]; }

 private:
  std::vector<TNode> Nodes_;
  std::vector<std::size_t> WordNodes_;
};
