#include "spell/suggestions_generator.h"

#include <algorithm>

#include "base/code_page.h"

namespace {

std::string MakeAlphabet(bool full) {
  std::string alphabet = "'";
  for (char c = 'a'; c <= 'z'; ++c) alphabet += c;
  if (full) {
    for (char c = 'A'; c <= 'Z'; ++c) alphabet += c;
    for (int b = 0xC0; b <= 0xFF; ++b) alphabet += static_cast<char>(b);
  } else {
    alphabet += "\xD7\xDE\xDF";
    for (int b = 0xE0; b <= 0xFF; ++b) alphabet += static_cast<char>(b);
  }
  alphabet += "\xB8\xA8";
  return alphabet;
}

const std::string g_lowerCaseAlphabet = MakeAlphabet(false);
const std::string g_fullAlphabet = MakeAlphabet(true);

bool HasUpper(std::string_view s) {
  const TCodePage& cp = ActiveCodePage();
  return std::any_of(s.begin(), s.end(), [&](char c) { return cp.IsUpper(c); });
}

bool HasLower(std::string_view s) {
  const TCodePage& cp = ActiveCodePage();
  return std::any_of(s.begin(), s.end(), [&](char c) { return cp.IsLower(c); });
}

void LowerInto(std::string_view s, std::string& out) {
  const TCodePage& cp = ActiveCodePage();
  out.resize(s.size());
  std::transform(s.begin(), s.end(), out.begin(), [&](char c) { return cp.Lower(c); });
}

}  // namespace

const std::string_view TSuggestionsGenerator::LowerCaseAlphabet = g_lowerCaseAlphabet;
const std::string_view TSuggestionsGenerator::FullAlphabet = g_fullAlphabet;

TSuggestionsGenerator::TSuggestionsGenerator()
    : InnerAlphabet(LowerCaseAlphabet), FirstAlphabet(FullAlphabet) {}

void TSuggestionsGenerator::Generate(std::string_view Word, std::int32_t MaxCount,
                                     const TAcceptCallback& Callback, TStrings* List) {
  GenerateFor(Word, MaxCount, Callback, List);
  if (!HasUpper(Word) || !HasLower(Word)) return;
  std::string second;
  LowerInto(Word, second);
  if (ActiveCodePage().IsUpper(Word.front())) second.front() = Word.front();
  // "Teh" capitalised is "Teh" again: a second pass would only repeat the first.
  if (second != Word) GenerateFor(second, MaxCount, Callback, List);
}

void TSuggestionsGenerator::GenerateFor(std::string_view Word, std::int32_t MaxCount,
                                        const TAcceptCallback& Callback, TStrings* List) {
  if (MaxCount == -1) MaxCount = UnlimitedCount;
  if (!Callback || !List || Word.empty() || MaxCount <= 0 || Word.size() > MaxWordLength) return;
  Word_ = Word;
  MaxCount_ = MaxCount;
  Callback_ = &Callback;
  List_ = List;
  WordIsLower_ = !HasUpper(Word);
  InnerAlphabet = WordIsLower_ ? LowerCaseAlphabet : FullAlphabet;
  Work_.reserve(Word_.size() + 3);
  TrySwaps(1) || TryInsertions() || TryDeletions() || TryReplacements() || TrySwaps(2) || TrySplits();
  Callback_ = nullptr;
  List_ = nullptr;
}

bool TSuggestionsGenerator::Accepts(std::string_view candidate) {
  bool accepted = false;
  (*Callback_)(candidate, accepted);
  return accepted;
}

bool TSuggestionsGenerator::Full() const {
  return List_->Count() > MaxCount_;
}

// Adds item unless the list holds it already, letter case counting.
bool TSuggestionsGenerator::AddOnce(std::string_view item) {
  for (int i = 0; i < List_->Count(); ++i) {
    if (List_->Get(i) == item) return false;
  }
  List_->Add(std::string(item));
  return true;
}

bool TSuggestionsGenerator::TryCandidate(std::string_view Candidate) {
  if (!Callback_ || !List_ || Candidate.size() < 2) return false;
  if (!Accepts(Candidate)) return false;
  if (Full()) return true;
  const bool candidateHasUpper = HasUpper(Candidate);
  if (WordIsLower_ && candidateHasUpper) {
    // The lower-case form is preferred when it is a word too.
    LowerInto(Candidate, Lower_);
    if (Accepts(Lower_)) return false;
  }
  const std::string_view tail = Candidate.substr(1);
  if (candidateHasUpper && HasUpper(tail) && HasLower(tail)) return false;
  AddOnce(Candidate);
  return false;
}

bool TSuggestionsGenerator::TryLettersAt(std::size_t position) {
  const std::string_view alphabet =
      position == 0 ? std::string_view(FirstAlphabet) : std::string_view(InnerAlphabet);
  if (NextLetters) {
    Letters_.reset();
    NextLetters(std::string_view(Work_).substr(0, position), Letters_);
  } else {
    Letters_.set();
  }
  for (char c : alphabet) {
    if (!Letters_.test(static_cast<std::uint8_t>(c))) continue;
    Work_[position] = c;
    if (TryCandidate(Work_)) return true;
  }
  return false;
}

bool TSuggestionsGenerator::TrySwaps(std::int32_t Distance) {
  const auto n = static_cast<std::int32_t>(Word_.size());
  if (Distance < 1 || Distance + 1 >= n) return false;
  Work_ = Word_;
  for (std::int32_t i = n - Distance - 1; i >= 0; --i) {
    std::swap(Work_[i], Work_[i + Distance]);
    const bool full = TryCandidate(Work_);
    std::swap(Work_[i], Work_[i + Distance]);
    if (full) return true;
  }
  return false;
}

bool TSuggestionsGenerator::TryInsertions() {
  const std::size_t n = Word_.size();
  // The gap moves from behind the last character to the front: Work_ is the word with one
  // character inserted at `gap`.
  Work_ = Word_;
  Work_.push_back('\0');
  for (std::size_t gap = n;; --gap) {
    if (TryLettersAt(gap)) return true;
    if (gap == 0) return false;
    Work_[gap] = Word_[gap - 1];
  }
}

bool TSuggestionsGenerator::TryDeletions() {
  const std::size_t n = Word_.size();
  // Work_ is the word without the character at `gap`.
  Work_.assign(Word_, 0, n - 1);
  for (std::size_t gap = n - 1;; --gap) {
    if (TryCandidate(Work_)) return true;
    if (gap == 0) return false;
    Work_[gap - 1] = Word_[gap];
  }
}

bool TSuggestionsGenerator::TryReplacements() {
  Work_ = Word_;
  for (std::size_t p = Work_.size(); p-- > 0;) {
    if (TryLettersAt(p)) return true;
    Work_[p] = Word_[p];
  }
  return false;
}

bool TSuggestionsGenerator::TrySplits() {
  const std::string_view word = Word_;
  const std::size_t n = word.size();
  if (n > 3) {
    for (std::size_t i = 2; i + 2 <= n; ++i) {
      if (!Accepts(word.substr(0, i)) || !Accepts(word.substr(i))) continue;
      if (Full()) return true;
      Work_.assign(word.substr(0, i)).append(" ").append(word.substr(i));
      AddOnce(Work_);
    }
  }
  const std::size_t period = word.find('.');
  if (period != std::string_view::npos && period + 1 < n &&
      word.find('.', period + 1) == std::string_view::npos &&
      ActiveCodePage().Upper(word[period + 1]) == word[period + 1] && Accepts(word.substr(0, period)) &&
      Accepts(word.substr(period + 1)) && !Full()) {
    Work_.assign(word.substr(0, period + 1)).append("  ").append(word.substr(period + 1));
    AddOnce(Work_);
  }
  return false;
}
