#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/mapped_file.h"
#include "spell/adm_format.h"
#include "spell/phonetics_map.h"
#include "spell/word_answer_cache.h"

class TStrings;

// The low byte of a dictionary's language word for English.
constexpr std::uint32_t kEnglishLanguage = 9;

// A compiled, read-only main dictionary (.adm, see adm_format.h). The file is checked when it is
// opened and mapped read-only while the dictionary is active; look-ups read only the nodes on the
// word's path. Every node number, child reference and linkage offset read from the file is checked
// before use, so a damaged file answers "not found" instead of reading outside the mapping.
class TMainDictionary {
 public:
  // A node as stored: its word (own character, child reference and count, end of word) and the
  // extra characters that follow the own character in every word through it.
  struct TNode {
    adm::TNodeWord Word;
    std::string_view Extra;
  };

  TMainDictionary() = default;
  ~TMainDictionary();
  TMainDictionary(const TMainDictionary&) = delete;
  TMainDictionary& operator=(const TMainDictionary&) = delete;

  // Makes the file the dictionary's file when it can be read and passes every size and structure
  // test. A file that cannot be opened changes nothing; a refused one leaves the dictionary
  // inactive with its previous file name, which a later look-up maps again.
  void Open(const std::string& fileName);
  // Maps or unmaps the file. Activation checks the mapped file again and stays inactive when it
  // fails; with an empty file name nothing happens.
  void SetActive(bool value);

  // Activates the dictionary when needed; false when it cannot be activated.
  bool FindWord(std::string_view word);
  bool Contains(const std::string& word) { return FindWord(word); }
  // Marks in Chars every byte that follows Prefix in some word of the dictionary (with an empty
  // prefix: every first character). Nothing is marked when no word begins with Prefix.
  void AddNextChars(std::string_view prefix, std::bitset<256>& chars);
  // Walks `word` once and keeps where each of its beginnings leads: until the next call or until the
  // file is unmapped, FindWord and AddNextChars go on from there for a word that begins as `word`
  // does. The candidates of a suggestion are hundreds of words that differ from the misspelling in
  // one place, and the first characters of a look-up, where the lists of children are longest, are
  // its dearest part.
  void KeepPathOf(std::string_view word);
  void CountHit() { ++HitCount; }

  // Adds to List the words of this dictionary whose phonetic code equals the word's, walking the
  // words that share the word's first Map.StartDepth characters. A subtree is left as soon as one
  // of its words has a longer code, or once the letters leading to it fix a beginning of the code
  // other than the word's; the walk stops once List holds more than 500 strings, and after
  // WalkWorkBudget's amount of work, so a damaged file cannot make it run on.
  void AddPhoneticSuggestions(std::string_view word, const TPhoneticsMap& map, TStrings& list);

  // The work one phonetic walk may do, counted as nodes visited plus characters encoded plus strings
  // the list compares a matching word with: the encoding is what costs, a damaged file whose children
  // loop back makes every word hundreds of characters long, and one that spells the same words again
  // and again has each of them searched for in a list of up to 500 strings. The largest walks of a
  // 350,000-word list encode about 105,000 characters and, filling the list, compare at most 125,000
  // strings, so with the default only a damaged file reaches the end, and then within a millisecond
  // or two. A program that walks many untrusted files, as the fuzz target does, may give each less.
  static constexpr std::uint64_t kDefaultWalkWorkBudget = std::uint64_t{1} << 18;
  std::uint64_t WalkWorkBudget = kDefaultWalkWorkBudget;

  // False when the dictionary is inactive or the number lies outside the node arrays.
  bool ReadNode(std::uint32_t number, TNode& node) const;
  // The child entry at `offset` of the linkage area; advances `offset` past it. False when the entry
  // does not lie inside the linkage area.
  bool ReadChildList(std::uint32_t& offset, std::uint32_t& node) const;

  const std::string& FileName() const { return FileName_; }
  bool Active() const { return Active_; }
  const std::string& Title() const { return Layout_.Title; }
  std::uint32_t Language() const { return Layout_.Language; }
  std::uint32_t WordCount() const { return Layout_.WordCount; }
  std::uint32_t NodeCount() const { return Layout_.NodeCount; }

  // Words found since the file was opened; the spelling component counts them with CountHit.
  std::uint32_t HitCount = 0;

 private:
  // What the header says, with the positions computed from it (in 64 bits).
  struct TLayout {
    std::string Title;
    std::uint32_t Language = 0;
    std::uint32_t WordCount = 0;
    std::uint32_t NodeCount = 0;
    std::array<std::uint32_t, adm::kClassCount> ClassCounts{};
    std::array<std::uint64_t, adm::kClassCount> ClassOffsets{};
    std::array<std::uint64_t, adm::kClassCount> FirstNumbers{};
    std::uint64_t NodeArraysEnd = 0;
    std::uint32_t LinkageSize = 0;
  };

  // Where the children of a node (or of a first character) are: one node, or a list of entries.
  struct TChildren {
    std::uint32_t Count = 0;
    std::uint32_t Reference = 0;
    bool Listed = false;
  };

  // Where a walk stands after some characters of a word: whether a word ends there, the extra
  // characters of its node still to be read, and the children after them.
  struct TWalkPoint {
    bool EndOfWord = false;
    std::string_view Extra;
    TChildren Children;
  };

  static bool ReadLayout(std::span<const std::uint8_t> file, TLayout& layout);
  bool EnsureActive();
  TChildren ChildrenOf(const adm::TNodeWord& word) const;
  TChildren FirstCharChildren(std::uint8_t c) const;
  // Calls visit(node) for each child in list order while it answers true; a damaged entry ends the
  // list.
  template <class Visit>
  void VisitChildren(const TChildren& children, Visit&& visit) const;
  // The node's bytes and its class (the number of extra characters); null outside the node arrays.
  const std::uint8_t* NodeBytes(std::uint32_t number, int& nodeClass) const;
  static void Unpack(const std::uint8_t* bytes, int nodeClass, TNode& node);
  bool FindChild(const TChildren& children, std::uint8_t c, TNode& child) const;
  bool WalkWord(std::string_view word) const;
  TWalkPoint FirstCharPoint(std::uint8_t c) const;
  // Moves the point over one more character; false when no word goes on with it.
  bool Advance(TWalkPoint& point, char c) const;
  // The point after all of `text` (not empty), from the kept path as far as `text` shares it; false
  // when no word begins with `text`.
  bool Reach(std::string_view text, TWalkPoint& point) const;
  void ForgetPath();

  // A point of the kept path. Where no extra character is left to read, the characters of its
  // children are read once, in list order up to a damaged entry, as FindChild would meet them.
  struct TPathPoint {
    TWalkPoint Point;
    std::uint32_t FirstChild = 0;  // in PathChildChars_ and PathChildNodes_
    std::uint32_t ChildCount = 0;
  };
  void ReadPathChildren(TPathPoint& point);
  // Moves a point of the kept path over one more character.
  bool AdvanceFromPath(const TPathPoint& from, char c, TWalkPoint& point) const;

  struct TWalk;
  // `before` has seen the shared part of the code of the buffer's first `position` characters.
  void Collect(TWalk& walk, const TNode& node, std::size_t position,
               const TPhoneticsMap::TCodeProgress& before) const;

  std::string FileName_;
  bool Active_ = false;
  TLayout Layout_;

  // While active.
  TMappedFile File_;
  std::span<const std::uint8_t> Linkage_;
  std::array<std::uint8_t, adm::kFirstCharTableSize> FirstChars_{};
  // The word KeepPathOf walked, and the points after each of its beginnings the dictionary holds
  // (PathPoints_[i] after its first i + 1 characters); they view the mapping.
  std::string Path_;
  std::vector<TPathPoint> PathPoints_;
  std::string PathChildChars_;
  std::vector<std::uint32_t> PathChildNodes_;
  // The file cannot change while it is mapped, so answers stay true until it is unmapped.
  std::unique_ptr<TWordAnswerCache> Answers_;
};
