#include "spell/adm_builder.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <unordered_map>

#include "base/byte_writer.h"
#include "base/code_page.h"
#include "base/exception.h"
#include "spell/adm_format.h"

namespace {

constexpr std::size_t kMaxTitleLength = 255;
constexpr std::size_t kMaxExtraChars = adm::kClassCount - 1;
// The root and the first characters carry no extra characters: the first-character table stands
// for the nodes that follow a first character, and the phonetic walk leaves the root one character
// at a time.
constexpr int kFirstPackedDepth = 2;

struct TTrieNode {
  std::uint8_t Char = 0;
  bool EndOfWord = false;
  std::vector<std::uint32_t> Children;  // in ascending character order
};

// The plain trie of sorted, distinct words; node 0 is the root.
std::vector<TTrieNode> BuildTrie(const std::vector<std::string>& words) {
  std::vector<TTrieNode> trie(1);
  for (const std::string& word : words) {
    std::uint32_t at = 0;
    for (char c : word) {
      const auto ch = static_cast<std::uint8_t>(c);
      const std::vector<std::uint32_t>& children = trie[at].Children;
      if (!children.empty() && trie[children.back()].Char == ch) {
        at = children.back();
        continue;
      }
      const auto next = static_cast<std::uint32_t>(trie.size());
      trie.push_back({ch, false, {}});
      trie[at].Children.push_back(next);
      at = next;
    }
    trie[at].EndOfWord = true;
  }
  return trie;
}

struct TPackedNode {
  std::uint8_t Char = 0;
  bool EndOfWord = false;
  std::string Extra;
  std::vector<std::uint32_t> Children;  // packed node ids
};

// Turns the trie into nodes with packed single-child chains, storing each distinct subtree once.
class TPacker {
 public:
  explicit TPacker(const std::vector<TTrieNode>& trie) : Trie_(trie) {}

  std::uint32_t Pack(std::uint32_t index, int depth) {
    TPackedNode node{Trie_[index].Char, Trie_[index].EndOfWord, {}, {}};
    std::uint32_t last = index;
    if (depth >= kFirstPackedDepth) {
      // No word may end on an extra character, so the chain stops before a word's end.
      while (node.Extra.size() < kMaxExtraChars && Trie_[last].Children.size() == 1 &&
             !Trie_[Trie_[last].Children[0]].EndOfWord) {
        last = Trie_[last].Children[0];
        node.Extra.push_back(static_cast<char>(Trie_[last].Char));
      }
    }
    const int childDepth = depth + 1 + static_cast<int>(node.Extra.size());
    for (std::uint32_t child : Trie_[last].Children) node.Children.push_back(Pack(child, childDepth));

    std::string key{static_cast<char>(node.Char), static_cast<char>(node.EndOfWord),
                    static_cast<char>(node.Extra.size())};
    key += node.Extra;
    for (std::uint32_t child : node.Children)
      for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<char>(child >> shift));
    const auto [found, added] = Ids_.try_emplace(std::move(key), static_cast<std::uint32_t>(Nodes.size()));
    if (added) Nodes.push_back(std::move(node));
    return found->second;
  }

  std::vector<TPackedNode> Nodes;

 private:
  const std::vector<TTrieNode>& Trie_;
  std::unordered_map<std::string, std::uint32_t> Ids_;
};

void WriteEntry(TByteWriter& out, std::uint32_t node, bool littleEndianEntries) {
  if (littleEndianEntries) {
    out.U16(static_cast<std::uint16_t>(node));
  } else if (node <= adm::kMaxTwoByteEntry) {
    out.U8(static_cast<std::uint8_t>(0x80 | (node >> 8)));
    out.U8(static_cast<std::uint8_t>(node));
  } else {
    out.U8(static_cast<std::uint8_t>(node >> 16));
    out.U8(static_cast<std::uint8_t>(node >> 8));
    out.U8(static_cast<std::uint8_t>(node));
  }
}

void CheckReference(std::uint64_t value, const char* what) {
  if (value > adm::kMaxReference)
    throw Exception(std::string("The word list is too large for a main dictionary: ") + what +
                    " exceed the 20-bit references");
}

// Where a node's children are, as the node word and the first-character table describe them.
struct TChildPlace {
  std::uint32_t Reference = adm::kNoChildren;
  std::uint8_t InlineCount = 0;
  std::uint32_t ListStart = 0;  // first entry of a list of two or more
};

class TLayout {
 public:
  TLayout(const std::vector<TPackedNode>& nodes, std::uint32_t root) : Nodes_(nodes), Number_(nodes.size()) {
    NumberNodes(root);
    WriteLinkage();
  }

  std::vector<std::uint8_t> Write(const std::string& title, std::uint32_t language, std::size_t wordCount,
                                  std::uint32_t root) const {
    TByteWriter out;
    out.Chars(adm::kBanner);
    out.Zeros(adm::kHeaderSize - adm::kBanner.size());
    const std::u16string title16 = ActiveCodePage().ToUtf16(title);
    out.U8(static_cast<std::uint8_t>(title16.size()));
    for (char16_t c : title16) out.U16(c);
    out.U16(0);
    out.U32(language);
    out.U32(static_cast<std::uint32_t>(wordCount));
    out.U32(static_cast<std::uint32_t>(Nodes_.size()));
    for (const auto& members : ByClass_) out.U32(static_cast<std::uint32_t>(members.size()));
    for (const auto& members : ByClass_) {
      for (std::uint32_t id : members) {
        const TPackedNode& node = Nodes_[id];
        const TChildPlace& place = Places_[id];
        out.U32(adm::PackNodeWord({node.Char, place.Reference, place.InlineCount, node.EndOfWord}));
        out.Chars(node.Extra);
      }
    }
    out.U32(static_cast<std::uint32_t>(Linkage_.Size()));
    out.Bytes(Linkage_.Data());
    WriteFirstCharTable(out, root);
    out.Zeros(adm::kCharTableSize);
    return out.Data();
  }

 private:
  // Numbers run class by class; inside a class, nodes near the root come first. The root is node 0.
  void NumberNodes(std::uint32_t root) {
    std::vector<bool> seen(Nodes_.size());
    std::deque<std::uint32_t> queue{root};
    seen[root] = true;
    while (!queue.empty()) {
      const std::uint32_t id = queue.front();
      queue.pop_front();
      ByClass_[Nodes_[id].Extra.size()].push_back(id);
      for (std::uint32_t child : Nodes_[id].Children) {
        if (!seen[child]) {
          seen[child] = true;
          queue.push_back(child);
        }
      }
    }
    std::uint32_t next = 0;
    for (const auto& members : ByClass_)
      for (std::uint32_t id : members) Number_[id] = next++;
    CheckReference(Nodes_.size(), "the nodes");
  }

  // Child lists go into the linkage area in node order; nodes with the same children share a list.
  void WriteLinkage() {
    const bool littleEndianEntries = Nodes_.size() <= adm::kMaxNodeCountForShortEntries;
    std::map<std::vector<std::uint32_t>, TChildPlace> lists;
    Places_.resize(Nodes_.size());
    for (const auto& members : ByClass_) {
      for (std::uint32_t id : members) {
        std::vector<std::uint32_t> children;
        for (std::uint32_t child : Nodes_[id].Children) children.push_back(Number_[child]);
        TChildPlace& place = Places_[id];
        if (children.size() == 1) {
          place = {children[0], 1, 0};
        } else if (children.size() > 1) {
          auto [found, added] = lists.try_emplace(children);
          if (added) found->second = AppendList(children, littleEndianEntries);
          place = found->second;
        }
      }
    }
  }

  TChildPlace AppendList(const std::vector<std::uint32_t>& children, bool littleEndianEntries) {
    TChildPlace place;
    const auto start = static_cast<std::uint32_t>(Linkage_.Size());
    if (children.size() <= adm::kMaxInlineChildCount) {
      place = {start, static_cast<std::uint8_t>(children.size()), start};
    } else {
      // Byte values give at most 255 different characters after a node.
      Linkage_.U8(static_cast<std::uint8_t>(children.size()));
      place = {start, 0, start + 1};
    }
    CheckReference(place.ListStart, "the child lists");
    for (std::uint32_t child : children) WriteEntry(Linkage_, child, littleEndianEntries);
    return place;
  }

  void WriteFirstCharTable(TByteWriter& out, std::uint32_t root) const {
    std::array<std::uint8_t, adm::kFirstCharTableSize> table{};
    for (std::uint32_t id : Nodes_[root].Children) {
      const TPackedNode& first = Nodes_[id];
      const TChildPlace& place = Places_[id];
      std::uint8_t* entry = &table[first.Char * adm::kFirstCharEntrySize];
      entry[0] = first.EndOfWord ? 1 : 0;
      entry[adm::kFirstCharCountOffset] = static_cast<std::uint8_t>(first.Children.size());
      const std::uint32_t reference = first.Children.size() == 1 ? place.Reference
                                      : first.Children.empty()   ? 0
                                                                 : place.ListStart;
      for (int i = 0; i < 4; ++i)
        entry[adm::kFirstCharReferenceOffset + i] = static_cast<std::uint8_t>(reference >> (8 * i));
    }
    out.Bytes(table);
  }

  const std::vector<TPackedNode>& Nodes_;
  std::vector<std::uint32_t> Number_;
  std::array<std::vector<std::uint32_t>, adm::kClassCount> ByClass_;
  std::vector<TChildPlace> Places_;
  TByteWriter Linkage_;
};

}  // namespace

bool TAdmBuilder::AddWord(std::string_view word) {
  if (word.empty() || word.size() > adm::kMaxWordLength || word.find('\0') != std::string_view::npos)
    return false;
  Words_.emplace_back(word);
  return true;
}

std::vector<std::uint8_t> TAdmBuilder::Build() const {
  if (ActiveCodePage().ToUtf16(Title).size() > kMaxTitleLength)
    throw Exception("A main dictionary title has at most 255 characters");
  std::vector<std::string> words = Words_;
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());

  const std::vector<TTrieNode> trie = BuildTrie(words);
  TPacker packer(trie);
  const std::uint32_t root = packer.Pack(0, 0);
  return TLayout(packer.Nodes, root).Write(Title, Language, words.size(), root);
}
