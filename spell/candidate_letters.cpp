#include "spell/candidate_letters.h"

#include <algorithm>

#include "base/code_page.h"
#include "spell/custom_dictionary.h"
#include "spell/main_dictionary.h"

void TCandidateLetters::Prepare(std::vector<TMainDictionary*> mains,
                                const std::vector<TCustomDictionary*>& others, std::size_t wordLength,
                                bool possessives) {
  Mains_ = std::move(mains);
  Possessives_ = possessives;
  WordLength_ = wordLength;
  States_.clear();
  for (TCustomDictionary* dictionary : others) States_.emplace_back(dictionary, dictionary->Generation());
  if (States_ != ReadFrom_) ReadAddedWords(others);
}

void TCandidateLetters::ReadAddedWords(const std::vector<TCustomDictionary*>& others) {
  const TCodePage& codePage = ActiveCodePage();
  for (auto& words : AddedByLength_) words.clear();
  for (TCustomDictionary* dictionary : others) {
    const int count = dictionary->IgnoreCount();
    for (int i = 0; i < count; ++i) {
      std::string word = codePage.LowerCase(dictionary->IgnoreWord(i));
      if (word.size() >= AddedByLength_.size()) AddedByLength_.resize(word.size() + 1);
      AddedByLength_[word.size()].push_back(std::move(word));
    }
  }
  for (auto& words : AddedByLength_) std::sort(words.begin(), words.end());
  ReadFrom_ = States_;
}

void TCandidateLetters::Fill(std::string_view prefix, std::bitset<256>& letters) {
  if (Possessives_) {
    // A stem may end anywhere behind an apostrophe, and one may come next.
    if (prefix.find('\'') != std::string_view::npos) {
      letters.set();
      return;
    }
    letters.set(static_cast<std::uint8_t>('\''));
  }
  const TCodePage& codePage = ActiveCodePage();
  Lower_.assign(prefix);
  for (char& c : Lower_) c = codePage.Lower(c);
  Capitalised_ = Lower_;
  if (!prefix.empty()) Capitalised_.front() = prefix.front();
  Folded_.reset();
  for (TMainDictionary* dictionary : Mains_) {
    dictionary->AddNextChars(prefix, letters);
    dictionary->AddNextChars(Lower_, Folded_);
    // A stem in capitals is also known by its capitalised form; with an empty prefix that first
    // character is the candidate's own, which the look-up as it is already covers.
    if (Possessives_ && !prefix.empty() && Capitalised_ != Lower_)
      dictionary->AddNextChars(Capitalised_, Folded_);
  }
  for (std::size_t length = WordLength_; length <= WordLength_ + 1 && length < AddedByLength_.size();
       ++length) {
    const std::vector<std::string>& words = AddedByLength_[length];
    for (auto word = std::lower_bound(words.begin(), words.end(), Lower_);
         word != words.end() && word->starts_with(Lower_); ++word)
      if (word->size() > Lower_.size()) Folded_.set(static_cast<std::uint8_t>((*word)[Lower_.size()]));
  }
  if (Folded_.none()) return;
  for (std::size_t c = 0; c < letters.size(); ++c)
    if (Folded_.test(static_cast<std::uint8_t>(codePage.Lower(static_cast<char>(c))))) letters.set(c);
}
