#include "spell/candidate_letters.h"

#include <algorithm>

#include "base/code_page.h"
#include "spell/main_dictionary.h"

void TCandidateLetters::Prepare(std::vector<TMainDictionary*> mains,
                                const std::vector<std::string>& otherWords, std::size_t wordLength,
                                bool possessives) {
  Mains_ = std::move(mains);
  Possessives_ = possessives;
  OtherWords_.clear();
  // Only replacements (the word's length) and insertions (one more) ask for letters.
  for (const std::string& word : otherWords)
    if (word.size() == wordLength || word.size() == wordLength + 1)
      OtherWords_.push_back(ActiveCodePage().LowerCase(word));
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
  for (const std::string& word : OtherWords_)
    if (word.size() > Lower_.size() && word.starts_with(Lower_))
      Folded_.set(static_cast<std::uint8_t>(word[Lower_.size()]));
  if (Folded_.none()) return;
  for (std::size_t c = 0; c < letters.size(); ++c)
    if (Folded_.test(static_cast<std::uint8_t>(codePage.Lower(static_cast<char>(c))))) letters.set(c);
}
