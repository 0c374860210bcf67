#include "reference/thesaurus_file.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/byte_reader.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/file_system.h"

namespace TF = ThesaurusFormat;

namespace {

constexpr const char* StreamReadError = "Stream read error";

[[noreturn]] void DamagedData() {
  throw EReadError(StreamReadError);
}

// Reads one in-memory area from an offset on. Any read past the area's end is damage in the file.
class TAreaReader {
 public:
  TAreaReader(std::span<const std::uint8_t> area, std::size_t offset) : Reader_(area) {
    if (offset > area.size()) DamagedData();
    Reader_.Seek(offset);
  }
  std::uint8_t U8() { return Need(1).U8(); }
  std::uint16_t U16() { return Need(2).U16(); }
  std::uint32_t U32() { return Need(4).U32(); }
  void Skip(std::size_t count) { Need(count).Skip(count); }

 private:
  TByteReader& Need(std::size_t count) {
    if (!Reader_.CanRead(count)) DamagedData();
    return Reader_;
  }
  TByteReader Reader_;
};

void ReadList(TAreaReader& reader, std::size_t count, std::vector<std::uint16_t>& list) {
  list.resize(count);
  for (auto& value : list) value = reader.U16();
}

// A text of the file's head: one length byte and that many bytes.
std::string ReadLengthPrefixedText(TStream& stream) {
  std::uint8_t length = 0;
  stream.ReadBuffer(&length, 1);
  return stream.ReadString(length);
}

// A signed 32-bit size followed by that many bytes, which must lie inside the file.
TByteArea ReadArea(TStream& stream, std::int64_t elementSize, std::int64_t count) {
  if (count < 0 || count * elementSize > stream.Size() - stream.Position()) DamagedData();
  TByteArea area(static_cast<std::size_t>(count * elementSize));
  stream.ReadBuffer(area.data(), area.size());
  return area;
}

std::int32_t ReadI32(TStream& stream) {
  std::uint8_t bytes[4];
  stream.ReadBuffer(bytes, sizeof bytes);
  return static_cast<std::int32_t>(TByteReader(std::span<const std::uint8_t>(bytes)).U32());
}

}  // namespace

void TReverseNode::ReadNode(std::size_t index, std::span<const std::uint8_t> nodeData,
                            std::span<const std::uint8_t> linkData) {
  if (index >= nodeData.size() / TF::NodeSize) DamagedData();
  const std::uint32_t value = TAreaReader(nodeData, index * TF::NodeSize).U32();
  Letter = static_cast<std::uint8_t>(value >> TF::LetterShift);
  LinkOffset = value & TF::LinkOffsetMask;
  HasSingleChild = (value & TF::HasSingleChildBit) != 0;
  HasParentLink = (value & TF::HasParentLinkBit) != 0;
  HasTail = (value & TF::HasTailBit) != 0;
  EndsWord = (value & TF::EndsWordBit) != 0;
  ChildIndex = 0;
  ParentIndex = 0;
  if (!HasSingleChild && !HasParentLink) return;
  TAreaReader link(linkData, LinkOffset);
  if (HasSingleChild)
    ChildIndex = link.U16();
  else
    link.Skip(2 * std::size_t{link.U8()});
  if (HasParentLink) ParentIndex = link.U16();
}

void TForwardNode::ReadNode(std::size_t index, std::span<const std::uint8_t> nodeData,
                            std::span<const std::uint8_t> linkData) {
  TReverseNode::ReadNode(index, nodeData, linkData);
  TAreaReader link(linkData, LinkOffset);
  ReadList(link, HasSingleChild ? 1 : link.U8(), Children);
  if (HasParentLink) link.Skip(2);
  if (EndsWord || HasTail)
    ReadList(link, link.U8(), Meanings);
  else
    Meanings.clear();
}

void TEntry::ReadRecord(std::size_t number, std::span<const std::uint8_t> masterData,
                        std::span<const std::uint8_t> indexData) {
  if (number >= masterData.size() / TF::MasterRecordSize) DamagedData();
  TAreaReader record(masterData, number * TF::MasterRecordSize);
  MasterWordNode = record.U16();
  std::array<std::size_t, TF::WordListCount> counts{};
  for (auto& count : counts) count = record.U16();
  TAreaReader index(indexData, record.U32());
  for (std::size_t k = 0; k < counts.size(); ++k) ReadList(index, counts[k], RelatedNodes[k]);
}

void TThesaurusFile::SetFileName(const std::string& path) {
  if (path == FilePath_ || !FileExists(path)) return;
  const bool wasLoaded = IsLoaded_;
  Unload();
  FilePath_ = path;
  if (wasLoaded) Load();
}

void TThesaurusFile::SetLoaded(bool loaded) {
  if (loaded == IsLoaded_) return;
  if (loaded)
    Load();
  else
    Unload();
}

void TThesaurusFile::Load() {
  if (FilePath_.empty() || !FileExists(FilePath_)) return;
  try {
    TFileStream stream(FilePath_, TFileMode::fmOpenRead);
    if (stream.Size() < static_cast<std::int64_t>(TF::HeaderSize)) DamagedData();
    stream.SetPosition(TF::HeaderSize);
    std::string name = ReadLengthPrefixedText(stream);
    std::array<std::string, TF::KindCount> kindNames;
    for (auto& kindName : kindNames) kindName = ReadLengthPrefixedText(stream);
    TByteArea nodes = ReadArea(stream, TF::NodeSize, ReadI32(stream));
    TByteArea link = ReadArea(stream, 1, ReadI32(stream));
    std::uint8_t masterCount[2];
    stream.ReadBuffer(masterCount, sizeof masterCount);
    TByteArea masters = ReadArea(stream, TF::MasterRecordSize, masterCount[0] | masterCount[1] << 8);
    TByteArea index = ReadArea(stream, 1, ReadI32(stream));

    ThesaurusName = std::move(name);
    KindNameList.Clear();
    for (auto& kindName : kindNames) KindNameList.Add(std::move(kindName));
    NodeData_ = std::move(nodes);
    LinkData_ = std::move(link);
    MasterData_ = std::move(masters);
    IndexData_ = std::move(index);
    IsLoaded_ = true;
  } catch (const Exception&) {
    // A file that cannot be read whole is treated as absent: the thesaurus simply has no words.
  }
}

void TThesaurusFile::Unload() {
  if (!IsLoaded_) return;
  NodeData_ = {};
  LinkData_ = {};
  MasterData_ = {};
  IndexData_ = {};
  IsLoaded_ = false;
}

void TThesaurusFile::ReadNode(std::size_t index, TReverseNode& node) const {
  node.ReadNode(index, NodeData_, LinkData_);
}

std::string TThesaurusFile::WordFromNode(std::size_t node) {
  // Every step below reads a new letter of the word, so the length bound also ends any cycle of
  // links in a damaged file.
  const std::size_t maxLetters = std::min<std::size_t>(TF::MaxWordLength, NodeData_.size() / TF::NodeSize);
  TReverseNode current;
  ReadNode(node, current);
  std::string word(1, static_cast<char>(current.Letter));
  if (current.HasTail) {
    TReverseNode chain = current;
    while (chain.HasSingleChild) {
      if (word.size() >= maxLetters) DamagedData();
      ReadNode(chain.ChildIndex, chain);
      word.push_back(static_cast<char>(chain.Letter));
    }
  }
  std::string prefix;
  while (current.HasParentLink && current.ParentIndex != 0) {
    if (word.size() + prefix.size() >= maxLetters) DamagedData();
    ReadNode(current.ParentIndex, current);
    prefix.push_back(static_cast<char>(current.Letter));
  }
  std::reverse(prefix.begin(), prefix.end());
  return prefix + word;
}

bool TThesaurusFile::FindWord(std::string_view word, std::size_t& node) {
  TForwardNode current;
  ReadNode(0, current);
  std::size_t currentIndex = 0;
  // No word of a sound file is longer, and the bound keeps the walk short whatever the links say.
  if (word.empty() || word.size() > TF::MaxWordLength) return false;
  TReverseNode child;
  while (!word.empty()) {
    const auto letter = static_cast<std::uint8_t>(word.front());
    const auto match =
        std::find_if(current.Children.begin(), current.Children.end(), [&](std::uint16_t index) {
          ReadNode(index, child);
          return child.Letter == letter;
        });
    if (match == current.Children.end()) return false;
    currentIndex = *match;
    ReadNode(currentIndex, current);
    word.remove_prefix(1);
    if (current.EndsWord && word.empty()) {
      node = currentIndex;
      return true;
    }
    if (current.HasTail) {
      // The rest of the word must equal the chain below; comparing letter by letter stops the walk
      // as soon as the chain is longer than what is left, so a cycle cannot hold it.
      if (current.Children.empty()) return false;
      TReverseNode chain;
      ReadNode(current.Children.front(), chain);
      std::size_t matched = 0;
      while (true) {
        if (matched >= word.size() || static_cast<std::uint8_t>(word[matched]) != chain.Letter) return false;
        ++matched;
        if (!chain.HasSingleChild) break;
        ReadNode(chain.ChildIndex, chain);
      }
      if (matched != word.size()) return false;
      node = currentIndex;
      return true;
    }
  }
  return false;
}

void TThesaurusFile::CountResultWords(std::size_t count) {
  ResultWords_ += count;
  if (ResultWords_ > TF::MaxResultWords) DamagedData();
}

void TThesaurusFile::FillContext(const TEntry& entry, TThesaurusEntry& context) {
  CountResultWords(1);
  context.HeadWord = WordFromNode(entry.MasterWordNode);
  context.KindNumber = entry.KindNumber;
  context.KindName = KindNameList.Get(entry.KindNumber);
  for (std::size_t k = 0; k < entry.RelatedNodes.size(); ++k) {
    CountResultWords(entry.RelatedNodes[k].size());
    for (std::uint16_t node : entry.RelatedNodes[k]) context.WordLists[k].Add(WordFromNode(node));
  }
}

void TThesaurusFile::MatchCase(std::string_view queryWord, TThesaurusEntry& context) {
  context.HeadWord = AdjustCase(queryWord, context.HeadWord);
  for (auto& list : context.WordLists)
    for (int i = 0; i < list.Count(); ++i) list.Put(i, AdjustCase(queryWord, list.Get(i)));
}

bool TThesaurusFile::Lookup(std::string_view word) {
  SetLoaded(true);
  if (!IsLoaded_) return false;
  ContextList.clear();
  QueryWord = std::string(word);
  std::size_t found = 0;
  bool lowerCased = false;
  if (!FindWord(word, found)) {
    if (!CaseFolding || !FindWord(AnsiLowerCase(word), found)) return false;
    lowerCased = true;
  }
  TForwardNode node;
  ReadNode(found, node);
  ResultWords_ = 0;
  TEntry entry;
  for (std::uint16_t reference : node.Meanings) {
    entry.ReadRecord(reference / TF::KindCount, MasterData_, IndexData_);
    entry.KindNumber = reference % TF::KindCount;
    auto context = std::make_unique<TThesaurusEntry>();
    FillContext(entry, *context);
    if (lowerCased) MatchCase(QueryWord, *context);
    ContextList.push_back(std::move(context));
  }
  return true;
}

std::string AdjustCase(std::string_view queryWord, std::string_view resultWord) {
  if (queryWord.empty() || resultWord.empty()) return std::string(resultWord);
  if (AnsiUpperCase(queryWord) == queryWord) return AnsiUpperCase(resultWord);
  std::string result(resultWord);
  if (AnsiUpperChar(queryWord.front()) == queryWord.front()) result.front() = AnsiUpperChar(result.front());
  return result;
}
