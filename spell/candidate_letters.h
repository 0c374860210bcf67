#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCustomDictionary;
class TMainDictionary;

// Which bytes may come next after a prefix in a suggestion candidate the spelling component would
// accept: the candidate or its lower-case form in a main dictionary, its lower-case form among the
// added words of the other dictionaries, or, with English possessives, a known stem before "'s"
// (as it is, lower-cased, or capitalised). The answer may hold more than needed, never less, so
// the generator can skip every other byte without changing the suggestions.
class TCandidateLetters {
 public:
  // For one misspelled word: the main dictionaries, the dictionaries whose added words count and
  // whether possessives are accepted. The added words are read again only when one of those
  // dictionaries changed, or another one is given: a user's dictionary may hold thousands.
  void Prepare(std::vector<TMainDictionary*> mains, const std::vector<TCustomDictionary*>& others,
               std::size_t wordLength, bool possessives);
  void Fill(std::string_view prefix, std::bitset<256>& letters);

 private:
  using TDictionaryState = std::pair<const TCustomDictionary*, std::uint64_t>;
  void ReadAddedWords(const std::vector<TCustomDictionary*>& others);

  std::vector<TMainDictionary*> Mains_;
  bool Possessives_ = false;
  // The added words in lower case, sorted, by their length; made from the dictionaries in the
  // states of ReadFrom_.
  std::vector<std::vector<std::string>> AddedByLength_;
  std::vector<TDictionaryState> ReadFrom_;
  std::vector<TDictionaryState> States_;
  // Only replacements (the word's length) and insertions (one more) ask for letters.
  std::size_t WordLength_ = 0;
  std::string Lower_;        // the prefix in lower case
  std::string Capitalised_;  // its first character, then the rest in lower case
  std::bitset<256> Folded_;  // next bytes of the lower-case forms, themselves in lower case
};
