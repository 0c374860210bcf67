#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/string_list.h"

class TByteReader;
class TStream;
class TWLDatabase;
class TIndexLookup;

// One index word: its synset offsets (24 bits each) and, when it is reported as a hit, the word that
// was found and the form code of the look-up that found it.
class TIndexRec : public TObject {
 public:
  std::uint8_t Count = 0;
  std::string Word;
  std::vector<std::uint32_t> Offsets;
  std::uint8_t FormCode = 0;
};

// One parsed index block: the words whose code begins with the same two bytes, sorted, each with its
// TIndexRec (owned).
class TIndexDiskRec : public TObject {
 public:
  explicit TIndexDiskRec(TIndexLookup* owner);

  TIndexRec* Find(std::string_view word) const;

  TIndexLookup* Owner;
  std::uint16_t Key = 0;
  TStringList Words{true};
};

// A record of the block directory: the first code byte of the block's words and the block's offset
// from the start of the index area.
struct TDirectoryRecord {
  std::uint8_t KeyByte = 0;
  std::uint32_t Offset = 0;
};

// Finds words in the index area of the definitions database. A 256-bucket directory, read with the
// database's tail, locates the block of a key (bucket: the second code byte; record: the first), and
// the six most recently used blocks stay parsed.
class TIndexLookup : public TObject {
 public:
  using THitRoutine = std::function<void(TIndexRec& hit, std::uint8_t sections)>;

  static constexpr int kCacheSize = 6;
  static constexpr std::size_t kBuckets = 256;
  // A block's words are decoded from a window of two key bytes and this many block bytes.
  static constexpr std::size_t kWordWindow = 510;

  explicit TIndexLookup(TWLDatabase& database);
  TIndexLookup(const TIndexLookup&) = delete;
  TIndexLookup& operator=(const TIndexLookup&) = delete;

  // The key of a normalised word: its code's first byte plus 256 times its second.
  static std::uint16_t KeyOf(std::string_view key);
  // Keys taken with the first code byte high: a higher logical key holds earlier words.
  static std::uint16_t LogicalKey(std::uint16_t key) {
    return static_cast<std::uint16_t>((key << 8) | (key >> 8));
  }

  // Reads the 256 buckets, each a count byte and that many 4-byte records. Raises EWLError "WordLens
  // index error" when the records are out of order or point past the index area (IndexSize must be
  // set first), EReadError when they pass the data.
  void ReadDirectory(TByteReader& reader);
  void WriteDirectory(TStream& stream) const;

  // Makes the block of a key current; false (and EmptyBlock current) when the key has no block. A
  // block enters the cache only once it has parsed.
  bool LoadBlock(std::uint16_t key, TStream& stream);
  // Reports the word's index entry, then, with tryDerivedForms, those of its base forms as nouns,
  // verbs and adjectives, each with the one section it may come from.
  void FindWord(TStream& stream, std::string_view word, bool tryDerivedForms, const THitRoutine& hit);
  // Fills the list with up to n index words before LastWord and n + 1 from it on, in alphabetical
  // order, as the headwords of their first synsets; answers the position of LastWord (or of the
  // first word after it) in the list, -1 without a last word.
  int NearbyWords(TStrings& list, int n);
  // Decodes a block: its pointer counts, then each word and its offsets. Raises EWLError "WordLens
  // index error" for a block that cannot be right.
  void ParseBlock(TIndexDiskRec& block, std::uint16_t key, std::span<const std::uint8_t> data);

  TWLDatabase& Database;
  std::vector<std::unique_ptr<TIndexDiskRec>> Cache;  // least recently used first
  std::string LastWord;
  TIndexDiskRec EmptyBlock;
  std::array<std::vector<TDirectoryRecord>, kBuckets> Directory;
  std::int32_t IndexSize = 0;
  int CacheSize = kCacheSize;
  TIndexDiskRec* Current;

 private:
  bool LocateBlock(std::uint16_t key, std::uint32_t& offset, std::uint32_t& length) const;
  // The next logical key with a block above (`up`) or below `logicalKey`; false at the end.
  bool NextBlockKey(std::uint16_t& logicalKey, bool up) const;
  std::string DisplayWord(const TIndexDiskRec& block, int position);
  void AppendDisplayWords(const TIndexDiskRec& block, int first, int last, std::vector<std::string>& words);

  std::vector<std::uint16_t> LogicalKeys_;  // of every block, ascending
};
