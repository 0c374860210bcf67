#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

class TMainDictionary;

// Which bytes may come next after a prefix in a suggestion candidate the spelling component would
// accept: the candidate or its lower-case form in a main dictionary, its lower-case form among the
// added words of the other dictionaries, or, with English possessives, a known stem before "'s"
// (as it is, lower-cased, or capitalised). The answer may hold more than needed, never less, so
// the generator can skip every other byte without changing the suggestions.
class TCandidateLetters {
 public:
  // For one misspelled word: the main dictionaries, the added words of the other dictionaries
  // (any letter case; only those as long as a replacement or insertion is are kept) and whether
  // possessives are accepted.
  void Prepare(std::vector<TMainDictionary*> mains, const std::vector<std::string>& otherWords,
               std::size_t wordLength, bool possessives);
  void Fill(std::string_view prefix, std::bitset<256>& letters);

 private:
  std::vector<TMainDictionary*> Mains_;
  std::vector<std::string> OtherWords_;  // in lower case
  bool Possessives_ = false;
  std::string Lower_;        // the prefix in lower case
  std::string Capitalised_;  // its first character, then the rest in lower case
  std::bitset<256> Folded_;  // next bytes of the lower-case forms, themselves in lower case
};
