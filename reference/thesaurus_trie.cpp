#include "reference/thesaurus_trie.h"

#include <deque>
#include <string_view>
#include <unordered_map>

#include "base/exception.h"

namespace {

constexpr std::size_t NoWord = static_cast<std::size_t>(-1);

// The plain trie the layout starts from.
struct TPlainNode {
  std::uint8_t Letter = 0;
  std::vector<std::size_t> Children;
  std::size_t Word = NoWord;
  std::size_t SubtreeWords = 0;
};

std::vector<TPlainNode> BuildPlainTrie(const std::vector<std::string>& words) {
  std::vector<TPlainNode> nodes(1);
  for (std::size_t w = 0; w < words.size(); ++w) {
    if (words[w].empty() || (w > 0 && !(words[w - 1] < words[w])))
      throw Exception("Thesaurus words must be sorted, unique and not empty");
    std::size_t node = 0;
    for (char c : words[w]) {
      const auto letter = static_cast<std::uint8_t>(c);
      // In sorted input the previous word's path is the last child at every level, so a shared
      // prefix is always found there.
      const auto& children = nodes[node].Children;
      if (!children.empty() && nodes[children.back()].Letter == letter) {
        node = children.back();
      } else {
        nodes.push_back(TPlainNode{letter, {}, NoWord, 0});
        nodes[node].Children.push_back(nodes.size() - 1);
        node = nodes.size() - 1;
      }
    }
    nodes[node].Word = w;
  }
  // Children are created after their parents, so one backward pass sums the words below each node.
  for (std::size_t i = nodes.size(); i-- > 0;) {
    if (nodes[i].Word != NoWord) ++nodes[i].SubtreeWords;
    for (std::size_t child : nodes[i].Children) nodes[i].SubtreeWords += nodes[child].SubtreeWords;
  }
  return nodes;
}

// The letters below a node that has exactly one word beneath it, down to that word's end.
std::string TailBelow(const std::vector<TPlainNode>& plain, std::size_t node, std::size_t& word) {
  std::string tail;
  while (!plain[node].Children.empty()) {
    node = plain[node].Children.front();
    tail.push_back(static_cast<char>(plain[node].Letter));
  }
  word = plain[node].Word;
  return tail;
}

}  // namespace

TThesaurusTrie::TThesaurusTrie(const std::vector<std::string>& sortedWords) : WordNodes_(sortedWords.size()) {
  const std::vector<TPlainNode> plain = BuildPlainTrie(sortedWords);

  struct TTail {
    std::size_t Node;
    std::string Letters;
  };
  std::vector<TTail> tails;
  std::vector<std::size_t> finalIndex(plain.size());
  std::deque<std::size_t> queue{0};
  Nodes_.emplace_back();
  while (!queue.empty()) {
    const std::size_t p = queue.front();
    queue.pop_front();
    const std::size_t index = finalIndex[p];
    for (std::size_t child : plain[p].Children) {
      finalIndex[child] = Nodes_.size();
      TNode node;
      node.Letter = plain[child].Letter;
      node.HasParent = index != 0;
      node.Parent = index;
      Nodes_[index].Children.push_back(Nodes_.size());
      if (plain[child].Word == NoWord && plain[child].SubtreeWords == 1) {
        node.HasTail = true;
        std::size_t word = NoWord;
        tails.push_back(TTail{Nodes_.size(), TailBelow(plain, child, word)});
        WordNodes_[word] = Nodes_.size();
      } else {
        node.EndsWord = plain[child].Word != NoWord;
        if (node.EndsWord) WordNodes_[plain[child].Word] = Nodes_.size();
        queue.push_back(child);
      }
      Nodes_.push_back(std::move(node));
    }
  }

  // Each distinct word ending is one chain node whose single child is the node of the ending one
  // letter shorter, so a tail that ends another tail reuses its nodes.
  std::unordered_map<std::string, std::size_t> chains;
  for (const TTail& tail : tails) {
    std::size_t below = 0;
    bool hasBelow = false;
    for (std::size_t start = tail.Letters.size(); start-- > 0;) {
      const std::string ending = tail.Letters.substr(start);
      auto found = chains.find(ending);
      if (found == chains.end()) {
        TNode node;
        node.Letter = static_cast<std::uint8_t>(ending.front());
        if (hasBelow) node.Children.push_back(below);
        found = chains.emplace(ending, Nodes_.size()).first;
        Nodes_.push_back(std::move(node));
      }
      below = found->second;
      hasBelow = true;
    }
    Nodes_[tail.Node].Children.push_back(below);
  }
}
