#include "reference/synset.h"

#include <algorithm>
#include <array>

#include "base/stream.h"
#include "reference/gloss_packing.h"
#include "reference/offset24.h"
#include "reference/static_models.h"
#include "reference/wl_error.h"
#include "reference/word_morpher.h"

namespace {

constexpr std::array<const char*, kRelationCount> kRelationCaptions{
    "Antonyms", "Attribs", "Causes",     "Derived",  "Entails", "Parts",   "Type of",
    "Types",    "Part of", "Participle", "See also", "Similar", "Synonyms"};

constexpr std::array<const char*, kSectionCount> kPartOfSpeechCaptions{
    "Noun", "Verb", "Adjective", "Adverb", "Preposition", "Conjunction", "Pronoun", "Interjection"};

constexpr std::string_view kWordsEnd = " ;";
constexpr char kBlankInWord = ';';
constexpr const char* kRecordTooLongMessage = "Synset record too long";

}  // namespace

const char* RelationCaption(int relation) {
  return relation >= 0 && relation < kRelationCount ? kRelationCaptions[static_cast<std::size_t>(relation)]
                                                    : "";
}

const char* PartOfSpeechCaption(int section) {
  return section >= 0 && section < kSectionCount ? kPartOfSpeechCaptions[static_cast<std::size_t>(section)]
                                                 : "";
}

std::size_t TSynset::ReadFromStream(TStream& stream) {
  std::array<std::uint8_t, kSynsetRecordSize> buffer{};
  const std::size_t read = stream.Read(buffer.data(), buffer.size());
  return ReadFromBytes(std::span<const std::uint8_t>(buffer.data(), read));
}

std::size_t TSynset::ReadFromBytes(std::span<const std::uint8_t> bytes) {
  bytes = bytes.first(std::min(bytes.size(), kSynsetRecordSize));
  TSymbols types, numbers;
  if (!DecodeSynsetHeader(bytes, types, numbers)) throw EWLError(kDamagedDatabaseMessage);
  const std::size_t headerLength = SynsetHeaderLength(types, numbers);
  const std::size_t glossStart = headerLength + 3 * types.size();
  if (glossStart > bytes.size()) throw EWLError(kDamagedDatabaseMessage);
  Pointers.resize(types.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    TSynsetPointer& p = Pointers[i];
    p.Type = types[i];
    p.Target = ReadOffset24(bytes, headerLength + 3 * i);
    p.SourceWord = numbers[2 * i];
    p.TargetWord = numbers[2 * i + 1];
  }
  std::string text;
  const TUnpackedGloss gloss = UnpackGloss(bytes.subspan(glossStart), text, kMaxGlossLength);
  if (!gloss.Complete) throw EWLError(kDamagedDatabaseMessage);
  ParseGloss(text);
  Headword.clear();
  return glossStart + gloss.PackedSize;
}

void TSynset::ParseGloss(std::string_view text) {
  const std::size_t wordsEnd = text.find(kWordsEnd);
  if (wordsEnd == std::string_view::npos) throw EWLError(kDamagedDatabaseMessage);
  Definition = text.substr(wordsEnd + kWordsEnd.size());
  if (!Definition.empty()) Definition.pop_back();
  Words.Clear();
  OriginalWords.Clear();
  std::string_view words = text.substr(0, wordsEnd);
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    std::string word(words.substr(0, blank));
    words = blank == std::string_view::npos ? std::string_view() : words.substr(blank + 1);
    if (word.empty()) continue;
    std::replace(word.begin(), word.end(), kBlankInWord, ' ');
    Words.Add(word);
    OriginalWords.Add(std::move(word));
  }
  if (Definition.empty() && Words.Count() > 0) {
    for (int i = 0; i < Words.Count(); ++i) {
      if (i > 0) Definition += ", ";
      Definition += Words.Get(i);
    }
  }
}

std::string TSynset::GlossText() const {
  std::string text;
  for (int i = 0; i < OriginalWords.Count(); ++i) {
    std::string word = OriginalWords.Get(i);
    std::replace(word.begin(), word.end(), ' ', kBlankInWord);
    if (i > 0) text += ' ';
    text += word;
  }
  text += kWordsEnd;
  text += Definition;
  text += ' ';
  return text;
}

void TSynset::HeaderSymbols(std::vector<std::uint8_t>& types, std::vector<std::uint8_t>& wordNumbers) const {
  for (const TSynsetPointer& p : Pointers) {
    types.push_back(p.Type);
    wordNumbers.push_back(p.SourceWord);
    wordNumbers.push_back(p.TargetWord);
  }
}

std::size_t TSynset::HeaderLength() const {
  TSymbols types, numbers;
  HeaderSymbols(types, numbers);
  return SynsetHeaderLength(types, numbers);
}

std::string TSynset::RecordBytes() const {
  TSymbols types, numbers;
  HeaderSymbols(types, numbers);
  const TCode header = EncodeSynsetHeader(types, numbers);
  std::string bytes(header.begin(), header.end());
  for (const TSynsetPointer& p : Pointers) {
    if (p.Target > kMaxOffset24) throw EWLError(kInvalidPointerMessage);
    bytes.resize(bytes.size() + 3);
    PutOffset24(bytes, bytes.size() - 3, p.Target);
  }
  bytes += PackGloss(GlossText());
  return bytes;
}

std::size_t TSynset::WriteToStream(TStream& stream) const {
  const std::string bytes = RecordBytes();
  if (bytes.size() > kSynsetRecordSize) throw EWLError(kRecordTooLongMessage);
  stream.WriteString(bytes);
  return bytes.size();
}

void TSynset::SetHeadword(std::string_view key) {
  Headword.clear();
  for (int i = 0; i < Words.Count(); ++i) {
    if (NormaliseWord(Words.Get(i)) != key) continue;
    Headword = Words.Get(i);
    Words.Delete(i);
    const auto wordNumber = static_cast<std::uint8_t>(i + 1);
    std::erase_if(Pointers, [wordNumber](const TSynsetPointer& p) {
      return p.SourceWord != 0 && p.SourceWord != wordNumber;
    });
    return;
  }
}

std::uint16_t TSynset::RelationMask() const {
  std::uint16_t mask = 0;
  for (const TSynsetPointer& p : Pointers) mask |= static_cast<std::uint16_t>(1u << p.Type);
  return mask;
}
