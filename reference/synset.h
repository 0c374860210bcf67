#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/string_list.h"

class TStream;

// Relations (pointer types) between synsets; rlSynonyms is no pointer type, it stands for the
// words of the sense itself.
enum TRelation : std::uint8_t {
  rlAntonyms = 0,
  rlAttribs = 1,
  rlCauses = 2,
  rlDerived = 3,
  rlEntails = 4,
  rlParts = 5,
  rlTypeOf = 6,
  rlTypes = 7,
  rlPartOf = 8,
  rlParticiple = 9,
  rlSeeAlso = 10,
  rlSimilar = 11,
  rlSynonyms = 12,
};
constexpr int kRelationCount = 13;
constexpr int kSectionCount = 8;
// A set of sections (parts of speech), bit s for section s.
constexpr std::uint8_t kAllSections = 0xFF;

const char* RelationCaption(int relation);
const char* PartOfSpeechCaption(int section);

// A synset record is read whole from this many bytes at its offset; it never takes more.
constexpr std::size_t kSynsetRecordSize = 2048;
// The longest gloss text a record may unpack to.
constexpr std::size_t kMaxGlossLength = 3000;

struct TSynsetPointer {
  std::uint8_t Type = 0;        // relation 0-11
  std::uint32_t Target = 0;     // file offset of the target synset (24 bits)
  std::uint8_t SourceWord = 0;  // 0: the whole synset; k: its k-th stored word
  std::uint8_t TargetWord = 0;  // 0: the whole target; k: only the target's k-th word
};

// One sense of the definitions database: its words, definition, part of speech and typed pointers.
// A record holds the coded pointer types and word numbers, the 3-byte pointer targets and the packed
// gloss: the words separated by blanks (a blank inside a word written ";"), " ;", the definition
// and one blank.
class TSynset : public TObject {
 public:
  TSynset() = default;
  TSynset(const TSynset&) = delete;
  TSynset& operator=(const TSynset&) = delete;

  // Reads the record at the stream's position (fewer than 2048 bytes at the end of the stream);
  // answers the record's length. Raises EWLError for a record that cannot be right.
  virtual std::size_t ReadFromStream(TStream& stream);
  // Writes the record; answers its length. Raises EWLError when it would pass 2048 bytes.
  virtual std::size_t WriteToStream(TStream& stream) const;

  // Parses a record from its bytes (the record may be followed by anything); answers its length.
  std::size_t ReadFromBytes(std::span<const std::uint8_t> bytes);
  // The record's bytes, whatever their length.
  std::string RecordBytes() const;
  // The length of the record's coded header: its pointer targets follow it.
  std::size_t HeaderLength() const;

  // Makes the word that normalises to `key` the headword: it leaves Words, and only the pointers of
  // the whole synset or of that word stay. Nothing changes when no word matches.
  void SetHeadword(std::string_view key);
  // The set of relations among the pointers (bit r for relation r).
  std::uint16_t RelationMask() const;
  int PointerCount() const { return static_cast<int>(Pointers.size()); }
  // The unpacked gloss the record stores: OriginalWords, " ;", Definition and a blank.
  std::string GlossText() const;

  std::string Headword;
  std::string Definition;
  std::uint8_t FormCode = 0;
  std::int32_t Offset = -1;
  TStringList Words;
  TStringList OriginalWords;
  std::vector<TSynsetPointer> Pointers;
  std::uint8_t Section = 0;

 private:
  void ParseGloss(std::string_view text);
  void HeaderSymbols(std::vector<std::uint8_t>& types, std::vector<std::uint8_t>& wordNumbers) const;
};
