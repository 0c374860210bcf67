#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/object.h"

class TByteReader;
class TStream;
class TStrings;

// Form codes: which form of its base a word is, or which form to make.
enum TFormCode : std::uint8_t {
  fcWord = 0,
  fcPlural = 1,
  fcThirdPerson = 2,
  fcPast = 3,
  fcPastParticiple = 4,
  fcPresentParticiple = 5,
  fcComparative = 6,
  fcSuperlative = 7,
};

// Parts of speech as the database's sections number them.
enum TPartOfSpeech : int { posNoun = 0, posVerb = 1, posAdjective = 2 };

// The longest key NormaliseWord makes; longer words are cut.
constexpr std::size_t kMaxKeyLength = 259;

// The index key of a word: a-z become capitals, digits and A-Z stay, everything else is dropped.
std::string NormaliseWord(std::string_view word);

// The comparative (or superlative) an adjective takes by rule: a final E takes r (st), a final Y
// after a consonant becomes ier (iest), everything else takes er (est).
std::string RegularComparison(std::string_view word, bool superlative);

// Bridges inflected and base forms of English nouns, verbs and adjectives with suffix rules and five
// word lists. Each list is one text of lines ended by carriage returns, starting with one, so that a
// line is found by searching for carriage return, key and comma (or carriage return):
//   NounExceptions       BASE,PLURAL[,more plurals]
//   VerbExceptions       BASE,PAST,PASTPARTICIPLE,PRESENTPARTICIPLE,THIRDPERSON[,alternatives]
//   AdjectiveExceptions  BASE,COMPARATIVE,SUPERLATIVE
//   ComparableStems      the comparative without its last two letters of adjectives that take -er
//   DoublingVerbs        verbs that double their last letter before -ed and -ing
// Keys and forms are normalised; forms read for a result are lower-cased.
class TWordMorpher : public TObject {
 public:
  TWordMorpher() = default;
  // Reads the five lists, each a signed 32-bit length and its bytes; raises EReadError for a length
  // that does not fit the data.
  explicit TWordMorpher(TByteReader& reader);
  void WriteLists(TStream& stream) const;

  // Append candidate base forms (capitals) to the list and answer its length. Verb and adjective
  // candidates set the form code the word was.
  int NounBaseForms(std::string_view word, TStrings& list) const;
  int VerbBaseForms(std::string_view word, TStrings& list, std::uint8_t& code) const;
  int AdjectiveBaseForms(std::string_view word, TStrings& list, std::uint8_t& code) const;

  // The form `code` of a base form; empty when it cannot be made.
  std::string Inflect(std::string_view word, std::uint8_t code) const;
  std::string InflectNoun(std::string_view word) const;
  std::string InflectVerb(std::string_view word, std::uint8_t code) const;
  std::string InflectAdjective(std::string_view word, std::uint8_t code) const;
  // Every word replaced by its form, or by itself and "*" when it has none.
  void InflectList(TStrings& list, std::uint8_t code) const;

  // The inflections of a headword shown after it, such as "stopped,stopping".
  std::string FormsText(std::string_view headword, int partOfSpeech) const;

  std::string NounExceptions;
  std::string VerbExceptions;
  std::string AdjectiveExceptions;
  std::string ComparableStems;
  std::string DoublingVerbs;

 private:
  bool IsDoublingVerb(std::string_view key) const;
  void OfferVerbStem(std::string_view stem, std::string_view word, TStrings& list) const;
  std::string RegularVerbForm(std::string_view word, std::uint8_t code) const;
};
