#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/string_list.h"
#include "reference/thesaurus_entry.h"
#include "reference/thesaurus_file_format.h"

using TByteArea = std::vector<std::uint8_t>;

// One node of the word index as read for walking up towards the root: its letter, its flags and the
// single child and parent its link entry names.
class TReverseNode : public TObject {
 public:
  std::uint8_t Letter = 0;
  std::uint32_t LinkOffset = 0;
  bool HasSingleChild = false;
  bool HasParentLink = false;
  bool HasTail = false;
  bool EndsWord = false;
  std::uint16_t ChildIndex = 0;   // when HasSingleChild
  std::uint16_t ParentIndex = 0;  // when HasParentLink

  // Raises EReadError ("Stream read error") when the node or its entry lies outside its area.
  virtual void ReadNode(std::size_t index, std::span<const std::uint8_t> nodeData,
                        std::span<const std::uint8_t> linkData);
};

// A node as read for walking down: also every child and the meaning references of the word it ends.
class TForwardNode : public TReverseNode {
 public:
  std::vector<std::uint16_t> Children;
  std::vector<std::uint16_t> Meanings;

  void ReadNode(std::size_t index, std::span<const std::uint8_t> nodeData,
                std::span<const std::uint8_t> linkData) override;
};

// One master record with its four lists of word nodes (RelatedNodes[k - 1] is list k). The kind
// belongs to the meaning reference that led here, not to the record.
class TEntry : public TObject {
 public:
  std::uint16_t MasterWordNode = 0;
  std::int32_t KindNumber = 0;
  std::array<std::vector<std::uint16_t>, ThesaurusFormat::WordListCount> RelatedNodes;

  // Raises EReadError ("Stream read error") when the record or its lists lie outside their areas.
  virtual void ReadRecord(std::size_t number, std::span<const std::uint8_t> masterData,
                          std::span<const std::uint8_t> indexData);
};

// The compiled thesaurus file, read whole into memory on demand. For a word it answers the contexts
// (meanings) the word has, each with a head word, a kind and four lists of related words.
//
// A missing, short or unreadable file leaves the reader unloaded without a message. Once loaded,
// every reference read from the file is checked against its area and every walk along the word
// index is bounded, so a damaged file raises EReadError ("Stream read error") from Lookup instead of
// reading outside its data or looping.
class TThesaurusFile : public TObject {
 public:
  TThesaurusFile() = default;

  // Takes a full path, but only one that differs from the current path and names an existing file;
  // any other is ignored. A loaded file is replaced by the new one.
  virtual void SetFileName(const std::string& path);
  const std::string& FilePath() const { return FilePath_; }

  bool IsLoaded() const { return IsLoaded_; }
  virtual void SetLoaded(bool loaded);

  // True when the word, or failing that its lower-case form, is in the file (also when it has no
  // meanings); ContextList then holds one entry per meaning and QueryWord the word as asked.
  virtual bool Lookup(std::string_view word);

  std::int32_t NodeCount() const {
    return static_cast<std::int32_t>(NodeData_.size() / ThesaurusFormat::NodeSize);
  }
  std::int32_t LinkAreaSize() const { return static_cast<std::int32_t>(LinkData_.size()); }
  std::int32_t MasterCount() const {
    return static_cast<std::int32_t>(MasterData_.size() / ThesaurusFormat::MasterRecordSize);
  }
  std::int32_t IndexAreaSize() const { return static_cast<std::int32_t>(IndexData_.size()); }

  std::string ThesaurusName;
  TStringList KindNameList;
  TThesaurusContextList ContextList;
  std::string QueryWord;
  // Retry a word that is not found in its lower-case form, and match the results to its case.
  bool CaseFolding = true;

 protected:
  virtual void Load();
  virtual void Unload();
  virtual std::string WordFromNode(std::size_t node);
  virtual bool FindWord(std::string_view word, std::size_t& node);
  virtual void FillContext(const TEntry& entry, TThesaurusEntry& context);
  virtual void MatchCase(std::string_view queryWord, TThesaurusEntry& context);

 private:
  void ReadNode(std::size_t index, TReverseNode& node) const;
  // Counts the words a look-up returns and raises once a damaged file asks for too many.
  void CountResultWords(std::size_t count);

  std::string FilePath_;
  bool IsLoaded_ = false;
  TByteArea NodeData_;
  TByteArea LinkData_;
  TByteArea MasterData_;
  TByteArea IndexData_;
  std::size_t ResultWords_ = 0;
};

// The result word in the case of the query: all upper case for an upper-case query, a capital
// first letter for a query that starts with one (or with a non-letter), else unchanged.
std::string AdjustCase(std::string_view queryWord, std::string_view resultWord);
