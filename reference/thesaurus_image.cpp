#include "reference/thesaurus_image.h"

#include <limits>
#include <unordered_map>

#include "base/ansi_string.h"
#include "base/byte_writer.h"
#include "base/exception.h"
#include "reference/thesaurus_trie.h"

namespace TF = ThesaurusFormat;

namespace {

// The header is not read back; it only tells a person what the file is.
constexpr std::string_view Banner = "Kesto thesaurus file\r\n\x1a";

[[noreturn]] void Fail(const std::string& message) {
  throw Exception("Thesaurus does not fit: " + message);
}

void CheckWord(const std::string& word) {
  if (word.empty() || word.size() > TF::MaxWordLength || word.find('\0') != std::string::npos)
    Fail("the word \"" + word + "\" is empty, too long or holds a zero byte");
}

void WriteText(TByteWriter& out, std::string_view text) {
  if (text.size() > TF::MaxCountByte) Fail("the text \"" + std::string(text) + "\" is too long");
  out.U8(static_cast<std::uint8_t>(text.size()));
  out.Chars(text);
}

// All words of the model: its own list plus every word its masters name, sorted in byte order.
std::vector<std::string> AllWords(const TThesaurusModel& model) {
  std::map<std::string, bool> words;
  for (const auto& [word, refs] : model.Words) words[word] = true;
  for (const auto& master : model.Masters) {
    words[master.HeadWord] = true;
    for (const auto& list : master.Lists)
      for (const auto& word : list) words[word] = true;
  }
  std::vector<std::string> sorted;
  for (const auto& [word, unused] : words) {
    CheckWord(word);
    sorted.push_back(word);
  }
  return sorted;
}

std::string LinkEntry(const TThesaurusTrie::TNode& node, const std::vector<std::uint16_t>* refs,
                      std::size_t masterCount) {
  TByteWriter entry;
  if (node.Children.size() == 1) {
    entry.U16(static_cast<std::uint16_t>(node.Children.front()));
  } else {
    if (node.Children.size() > TF::MaxCountByte) Fail("a node has more than 255 children");
    entry.U8(static_cast<std::uint8_t>(node.Children.size()));
    for (std::size_t child : node.Children) entry.U16(static_cast<std::uint16_t>(child));
  }
  if (node.HasParent) entry.U16(static_cast<std::uint16_t>(node.Parent));
  if (node.EndsWord || node.HasTail) {
    const std::size_t count = refs ? refs->size() : 0;
    if (count > TF::MaxCountByte) Fail("a word has more than 255 meanings");
    entry.U8(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
      if ((*refs)[i] / TF::KindCount >= masterCount) Fail("a meaning names a missing master record");
      entry.U16((*refs)[i]);
    }
  }
  return std::string(entry.View());
}

}  // namespace

std::size_t TThesaurusImage::CountNodes(const std::vector<std::string>& sortedWords) {
  return TThesaurusTrie(sortedWords).Nodes().size();
}

TThesaurusImage::TThesaurusImage(const TThesaurusModel& model) {
  const std::vector<std::string> words = AllWords(model);
  const TThesaurusTrie trie(words);
  const auto& nodes = trie.Nodes();
  if (nodes.size() > TF::MaxNodeCount) Fail(IntToStr(nodes.size()) + " nodes");
  if (model.Masters.size() * TF::KindCount > TF::MaxMeaningReference + 1)
    Fail(IntToStr(model.Masters.size()) + " master records");

  std::unordered_map<std::string, std::size_t> wordNodes;
  std::vector<const std::vector<std::uint16_t>*> nodeRefs(nodes.size(), nullptr);
  for (std::size_t i = 0; i < words.size(); ++i) {
    wordNodes.emplace(words[i], trie.WordNode(i));
    if (auto found = model.Words.find(words[i]); found != model.Words.end())
      nodeRefs[trie.WordNode(i)] = &found->second;
  }

  // Node entries that come out equal (the ends of tail chains, above all) are stored once.
  TByteWriter link;
  std::unordered_map<std::string, std::uint32_t> entryOffsets;
  std::vector<std::uint32_t> nodeValues;
  nodeValues.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& node = nodes[i];
    const std::string entry = LinkEntry(node, nodeRefs[i], model.Masters.size());
    auto [found, added] = entryOffsets.emplace(entry, static_cast<std::uint32_t>(link.Size()));
    if (added) link.Chars(entry);
    if (found->second > TF::LinkOffsetMask) Fail("the link area is larger than 1 MiB");
    std::uint32_t value = found->second | (static_cast<std::uint32_t>(node.Letter) << TF::LetterShift);
    if (node.Children.size() == 1) value |= TF::HasSingleChildBit;
    if (node.HasParent) value |= TF::HasParentLinkBit;
    if (node.HasTail) value |= TF::HasTailBit;
    if (node.EndsWord) value |= TF::EndsWordBit;
    nodeValues.push_back(value);
  }

  TByteWriter masters;
  TByteWriter index;
  for (const auto& master : model.Masters) {
    masters.U16(static_cast<std::uint16_t>(wordNodes.at(master.HeadWord)));
    for (const auto& list : master.Lists) {
      if (list.size() > std::numeric_limits<std::uint16_t>::max()) Fail("a word list is too long");
      masters.U16(static_cast<std::uint16_t>(list.size()));
    }
    masters.U32(static_cast<std::uint32_t>(index.Size()));
    for (const auto& list : master.Lists)
      for (const auto& word : list) index.U16(static_cast<std::uint16_t>(wordNodes.at(word)));
  }

  TByteWriter out;
  out.Chars(Banner);
  out.Zeros(TF::HeaderSize - Banner.size());
  WriteText(out, model.Name);
  for (const auto& kindName : model.KindNames) WriteText(out, kindName);
  out.I32(static_cast<std::int32_t>(nodeValues.size()));
  for (std::uint32_t value : nodeValues) out.U32(value);
  out.I32(static_cast<std::int32_t>(link.Size()));
  out.Chars(link.View());
  out.U16(static_cast<std::uint16_t>(model.Masters.size()));
  out.Chars(masters.View());
  out.I32(static_cast<std::int32_t>(index.Size()));
  out.Chars(index.View());

  NodeCount_ = nodes.size();
  WordCount_ = words.size();
  MasterCount_ = model.Masters.size();
  Bytes_ = out.Data();
}

std::string_view TThesaurusImage::View() const {
  return {reinterpret_cast<const char*>(Bytes_.data()), Bytes_.size()};
}
