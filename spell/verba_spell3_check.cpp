#include <algorithm>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "base/platform_services.h"
#include "base/scoped_value.h"
#include "spell/edit_distance.h"
#include "spell/number_word.h"
#include "spell/verba_spell3_base.h"

namespace {

constexpr std::string_view kLineBreaks = "\r\n\r\n";

// The word as the dictionaries hold it (typographic apostrophes read as apostrophes).
std::string LookupForm(std::string_view word) {
  std::string form(word);
  ToLookupForm(form);
  return form;
}

// The word as the dictionaries hold it, copied only when it has a typographic apostrophe: the
// word test runs for every word of a text and should not copy each one.
class TLookupView {
 public:
  explicit TLookupView(std::string_view word) : View_(word) {
    if (std::find(word.begin(), word.end(), TypographicApostrophe) == word.end()) return;
    Copy_ = LookupForm(word);
    View_ = Copy_;
  }
  TLookupView(const TLookupView&) = delete;
  TLookupView& operator=(const TLookupView&) = delete;
  operator std::string_view() const { return View_; }

 private:
  std::string Copy_;
  std::string_view View_;
};

// A list entry's object carries its edit distance as a number, never as an object.
TObject* DistanceAsObject(std::int32_t distance) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer is only ever read back as a number.
  return reinterpret_cast<TObject*>(static_cast<std::intptr_t>(distance));
}

// Where the first "'s" or "'S" begins, with either apostrophe, as every other look-up reads them.
std::size_t PossessiveEnding(std::string_view word) {
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    if ((word[i] == '\'' || word[i] == TypographicApostrophe) && (word[i + 1] == 's' || word[i + 1] == 'S'))
      return i;
  }
  return std::string_view::npos;
}

// At least two letters and no lower-case letter.
bool IsInCapitals(std::string_view word) {
  const TCodePage& codePage = ActiveCodePage();
  const auto letters = std::count_if(word.begin(), word.end(), [&](char c) { return codePage.IsUpper(c); });
  return letters >= 2 && std::none_of(word.begin(), word.end(), [&](char c) { return codePage.IsLower(c); });
}

// The word with only its first letter in capitals.
std::string Capitalised(std::string_view word) {
  std::string form = AnsiLowerCase(word);
  if (!form.empty()) form.front() = word.front();
  return form;
}

std::int32_t Length(std::string_view text) {
  return static_cast<std::int32_t>(text.size());
}

}  // namespace

// Shows the hourglass on request and puts the cursor back on every way out of the word loop.
class TVerbaSpell3Base::THourglass {
 public:
  explicit THourglass(TSpellPlatform& platform) : Platform_(platform) {}
  ~THourglass() { Restore(); }
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;

  bool Shown() const { return Shown_; }
  void Show() {
    if (Shown_) return;
    Platform_.SetBusyCursor(true);
    Shown_ = true;
  }
  void Restore() {
    if (!Shown_) return;
    Shown_ = false;
    Platform_.SetBusyCursor(false);
  }

 private:
  TSpellPlatform& Platform_;
  bool Shown_ = false;
};

std::int32_t SuggestionDistance(const TStrings& List, int Index) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(List.GetObject(Index)));
}

const std::string& TVerbaSpell3Base::CurrentWord() const {
  static const std::string none;
  return Run_ ? Run_->CurrentWord : none;
}

const std::deque<TVerbaUndo>& TVerbaSpell3Base::UndoList() const {
  static const std::deque<TVerbaUndo> none;
  return Run_ ? Run_->UndoList : none;
}

// ---- Starting and ending ---------------------------------------------------------------------

void TVerbaSpell3Base::CheckString(std::string& S) {
  // The parser edits S in place, so the check must be over before the caller gets S back.
  TScopedWhileAlive<bool> synchronous(Lifetime_, SynchronousCheck, true);
  auto owned = std::make_unique<TStringParser>();
  owned->AttachTo(&S);
  const TControlParser* parser = owned.get();
  CheckNewParser(std::move(owned), cmWholeText);
  if (synchronous.Ended()) return;
  // Defensive: whatever a handler did, no check may go on walking S after this call. A running
  // check's parser lives as long as the check, so the parser names the check.
  if (Run_ && Run_->Parser == parser) StopCheck(true);
}

void TVerbaSpell3Base::CheckNewParser(std::unique_ptr<TControlParser> P, std::int32_t Mode) {
  TControlParser* parser = P.get();
  if (OwnsParser) static_cast<void>(P.release());  // CheckParser takes it over
  CheckParser(parser, Mode);
}

void TVerbaSpell3Base::CheckParser(TControlParser* P, std::int32_t Mode) {
  if (P == nullptr) return;
  // A refused parser is freed here; an accepted one goes with the check that takes it over.
  std::unique_ptr<TControlParser> owned(OwnsParser ? P : nullptr);
  if (Run_ || (MultiCheck && CheckCancelled)) return;
  if (Mode == cmSelectionThenRest) {
    static_cast<void>(owned.release());  // the first of the two checks takes it over
    CheckSelectionThenRest(P);
    return;
  }
  Run_ = std::make_unique<TSpellCheckRun>(*P, std::move(owned));
  TEndWatch alive(Lifetime_);
  TEndWatch running(Run_->Ended);
  try {
    CheckCancelled = false;
    ConfigData_->EnsureLoaded();
    // A derived component may have changed its rule lists directly.
    MarkSkipAtChars();
    P->CaretXY(Run_->OriginalCaretX, Run_->OriginalCaretY);
    ParsingEngine->StartParsing(P, Mode);
    if (!MultiCheck) {
      WordCount_ = 0;
      PromotionCountdown = PromotionWords;
    }
    if (DialogShowImmediate) ShowSpellDialog();
    if (alive.Ended()) return;
    if (!(DialogShowImmediate && DialogShowModal)) ContinueCheck();
    if (!alive.Ended() && SynchronousCheck) WaitForCheckEnd(running);
  } catch (...) {
    if (!alive.Ended() && !running.Ended()) AbandonCheck();
    throw;
  }
}

void TVerbaSpell3Base::WaitForCheckEnd(const TEndWatch& Running) {
  // A handler of the messages may free this component (a program closes the document whose check
  // waits): the wait then returns at once.
  TEndWatch alive(Lifetime_);
  while (!Running.Ended()) {
    // Only a spelling form can still answer the prompt: a silent check whose prompt went
    // unanswered, or a wait while the application ends, would otherwise never return.
    const bool answerable = SpellDialogForm != nullptr && Platform->WaitForMessages();
    if (alive.Ended()) return;
    if (!answerable) {
      if (!Running.Ended()) StopCheck(true);
      return;
    }
  }
}

void TVerbaSpell3Base::StopCheck(bool Cancelled) {
  if (!Walking()) return;
  CheckCancelled = Cancelled;
  FinishCheck();
}

void TVerbaSpell3Base::FinishCheck() {
  if (!Walking()) return;
  Run_->Finishing = true;
  if (OnCompleteCheck) OnCompleteCheck(this);
  ShowEndMessage();
  if (!Run_) return;
  TControlParser* parser = Run_->Parser;
  if (!CheckCancelled && parser != nullptr) {
    switch (EndCursorPosition) {
      case TSpellEndPosition::epHome:
        parser->MoveTo(0, 0, TControlParser::mkPosition);
        parser->SelectBack(0);
        break;
      case TSpellEndPosition::epOriginal:
        parser->MoveTo(Run_->OriginalCaretX, Run_->OriginalCaretY, TControlParser::mkPosition);
        parser->SelectBack(0);
        break;
      case TSpellEndPosition::epNoModify:
        break;
    }
  }
  // The dialog closes after the parser is gone, while the check still counts as running.
  Run_->ReleaseParser();
  CloseSpellDialog();
  Run_.reset();
  ReleaseDictionaries();
}

// An exception left the check half done: it ends without events, so the component can check again.
void TVerbaSpell3Base::AbandonCheck() {
  CheckCancelled = true;
  Run_.reset();
}

bool TVerbaSpell3Base::ShouldShowEndMessage() const {
  if (UIType != TSpellUI::suiDialog || MultiCheck) return false;
  switch (EndMessage) {
    case TSpellEndMessage::emAlways:
      return true;
    case TSpellEndMessage::emExceptCancel:
      return !CheckCancelled;
    case TSpellEndMessage::emNoDialog:
      return DialogShown;
    case TSpellEndMessage::emNever:
      break;
  }
  return false;
}

void TVerbaSpell3Base::ShowEndMessage() {
  if (!ShouldShowEndMessage()) return;
  if (OnShowEndMessage) {
    OnShowEndMessage(this);
    return;
  }
  std::string text = GetString(stCheckComplete);
  if (EndMessageWordCount)
    text += std::string(kLineBreaks) + GetString(stWordsChecked) + " " + IntToStr(WordCount_);
  Platform->ShowMessage(text, GetString(stSpelling), LanguageCodePage(UILanguage));
}

// ---- Checks in several parts -----------------------------------------------------------------

void TVerbaSpell3Base::CheckSelectionThenRest(TControlParser* P) {
  // Freed on every way out when the caller gave it up; the parts only borrow it.
  const std::unique_ptr<TControlParser> owned(OwnsParser ? P : nullptr);
  TScopedWhileAlive<bool> synchronous(Lifetime_, SynchronousCheck, true);
  TScopedWhileAlive<bool> owns(Lifetime_, OwnsParser, false);
  BeginMultiCheck();
  try {
    CheckPartsOf(*P);
  } catch (...) {
    if (!owns.Ended()) AbandonMultiCheck();
    throw;
  }
  if (!owns.Ended()) EndMultiCheck();
}

void TVerbaSpell3Base::CheckPartsOf(TControlParser& P) {
  TEndWatch alive(Lifetime_);
  std::int32_t sx = 0, sy = 0, ex = 0, ey = 0;
  P.SelectionXY(sx, sy, ex, ey);
  if (sx == ex && sy == ey) {
    CheckParser(&P, cmFromCaret);
    if (alive.Ended()) return;
    P.MoveTo(0, 0, TControlParser::mkPosition);
    P.MoveTo(sx, sy, TControlParser::mkEndMark);
    CheckParser(&P, cmFromPosition);
    return;
  }
  {
    // Replacements inside the selection move its end; the rest starts behind the corrected text.
    TScopedWhileAlive<TTrackedEnd> track(Lifetime_, TrackedEnd_, TTrackedEnd{true, ex, ey});
    CheckParser(&P, cmSelection);
    if (track.Ended()) return;
    ex = TrackedEnd_.X;
    ey = TrackedEnd_.Y;
  }
  if (CheckCancelled) return;
  const bool rest =
      Platform->AskYesNo(GetString(stCheckRemainder), GetString(stSpelling), LanguageCodePage(UILanguage));
  if (alive.Ended()) return;
  if (!rest) {
    CheckCancelled = true;
    return;
  }
  P.MoveTo(ex, ey, TControlParser::mkPosition);
  P.MoveTo(TControlParser::MaxParserCoord, TControlParser::MaxParserCoord, TControlParser::mkEndMark);
  CheckParser(&P, cmFromPosition);
  if (alive.Ended()) return;
  P.MoveTo(0, 0, TControlParser::mkPosition);
  P.MoveTo(sx, sy, TControlParser::mkEndMark);
  CheckParser(&P, cmFromPosition);
}

void TVerbaSpell3Base::BeginMultiCheck() {
  WordCount_ = 0;
  PromotionCountdown = PromotionWords;
  CheckCancelled = false;
  MultiCheck = true;
  SavedCloseDialogAtEnd_ = CloseDialogAtEnd;
  SavedKeepDictionariesActive_ = KeepDictionariesActive_;
  CloseDialogAtEnd = false;
  SetKeepDictionariesActive(true);
}

void TVerbaSpell3Base::EndMultiCheck() {
  if (!MultiCheck) return;
  MultiCheck = false;
  CloseDialogAtEnd = true;
  ShowEndMessage();
  CloseDialog();
  CloseDialogAtEnd = SavedCloseDialogAtEnd_;
  SetKeepDictionariesActive(SavedKeepDictionariesActive_);
}

// An exception left the check in parts: its settings come back without messages or releases.
void TVerbaSpell3Base::AbandonMultiCheck() {
  MultiCheck = false;
  CloseDialogAtEnd = SavedCloseDialogAtEnd_;
  KeepDictionariesActive_ = SavedKeepDictionariesActive_;
}

// ---- The word loop ---------------------------------------------------------------------------

void TVerbaSpell3Base::ContinueCheck() {
  if (!Walking()) return;
  if (InLoopPrompt_) {
    ResumeRequested_ = true;
    return;
  }
  RunWordLoop();
}

TWordCheckType TVerbaSpell3Base::JudgeWord(const std::string& Word, std::string& Replacement) {
  Replacement.clear();
  if (!IsWordCorrect(Word)) return FindAutoCorrect(Word, Replacement) ? wcReplace : wcNotFound;
  if (UseExcludeWords && IsWordExcluded(Word))
    return FindAutoCorrect(Word, Replacement) ? wcReplace : wcExcluded;
  if (CheckRepeated) {
    const bool repeated = Run_->PreviousWord == Word && IsRepeatedWord(Word);
    Run_->PreviousWord = Word;
    return repeated ? wcRepeated : wcCorrect;
  }
  if (UseAutoCorrectFirst && FindAutoCorrect(Word, Replacement)) return wcReplace;
  return wcCorrect;
}

void TVerbaSpell3Base::RunWordLoop() {
  if (!Walking()) return;
  // The program's handlers run inside the loop; one of them may end the check or free this component.
  TEndWatch alive(Lifetime_);
  TEndWatch running(Run_->Ended);
  TSpellCheckRun& run = *Run_;
  THourglass hourglass(*Platform);
  // Far fewer words than the engine judges in a millisecond.
  constexpr std::int32_t kWordsPerClockReading = 64;
  std::uint64_t start = MonotonicMs();
  std::string replacement;
  for (;;) {
    ParsingEngine->NextWord(run.CurrentWord);
    if (run.CurrentWord.empty()) {
      hourglass.Restore();
      FinishCheck();
      return;
    }
    const std::string word = run.CurrentWord;
    if (run.FirstReading(Length(word))) ++WordCount_;
    if (PromotionCountdown > 0 && --PromotionCountdown == 0) PromoteBestMainDictionary();
    TWordCheckType state = JudgeWord(word, replacement);
    if (OnWordCheck) OnWordCheck(this, word, state, replacement);
    if (alive.Ended() || running.Ended()) return;
    if (state == wcReplace) {
      SelectBack(Length(word));
      // Recorded as a Change: its undo puts the word back and leaves every dictionary pair alone.
      RecordUndo(TControlParser::uaChange, replacement, true);
      ReplaceInText(replacement, TControlParser::raAutoCorrect);
      if (alive.Ended() || running.Ended()) return;
    }
    if (UseHourglassCursor && !hourglass.Shown() && WordCount_ % kWordsPerClockReading == 0 &&
        MonotonicMs() - start > static_cast<std::uint64_t>(HourglassDelayMs))
      hourglass.Show();
    if (state != wcExcluded && state != wcNotFound && state != wcRepeated) continue;

    hourglass.Restore();
    run.RepeatedPrompt = state == wcRepeated;
    if (run.RepeatedPrompt) run.CurrentWord.assign(word).append(1, ' ').append(word);
    SelectBack(Length(run.CurrentWord));
    run.Parser->ScrollToCurrent();
    ShowSpellDialog();
    if (alive.Ended() || running.Ended()) return;
    ResumeRequested_ = false;
    {
      TScopedWhileAlive<bool> prompting(Lifetime_, InLoopPrompt_, true);
      PromptCurrentWord();
      if (prompting.Ended()) return;
    }
    // A command given inside the prompt asked the loop to go on; without one the check waits.
    if (running.Ended() || !ResumeRequested_) return;
    ResumeRequested_ = false;
    start = MonotonicMs();
  }
}

void TVerbaSpell3Base::PromptCurrentWord() {
  PromoteBestMainDictionary();
  if (OnPromptWord) OnPromptWord(this, CurrentWord(), RepeatedPrompt());
}

void TVerbaSpell3Base::SelectBack(std::int32_t Count) {
  Run_->SelectedLength = Count;
  Run_->Parser->SelectBack(Count);
}

// ---- Word tests ------------------------------------------------------------------------------

bool TVerbaSpell3Base::InMainDictionaries(std::string_view Word) {
  ConfigData_->EnsureLoaded();
  const TLookupView word(Word);
  for (const auto& dictionary : MainDicts_) {
    if (dictionary->FindWord(word)) {
      dictionary->CountHit();
      return true;
    }
  }
  return false;
}

bool TVerbaSpell3Base::InAnyDictionary(std::string_view Word) {
  if (InMainDictionaries(Word)) return true;
  const TLookupView word(Word);
  if (ActiveCustomDictionary_ && ActiveCustomDictionary_->HasIgnore(word)) return true;
  for (const auto& dictionary : CustomDicts)
    if (dictionary->HasIgnore(word)) return true;
  for (const auto& dictionary : MSWordDicts)
    if (dictionary->HasIgnore(word)) return true;
  return SessionDictionary_->HasIgnore(word);
}

bool TVerbaSpell3Base::IsWordCorrect(std::string_view Word) {
  ConfigData_->EnsureLoaded();
  if (InAnyDictionary(Word)) return true;
  const std::string lower = AnsiLowerCase(Word);
  if (lower != Word && InAnyDictionary(lower)) return true;
  // Headings write capitalised words in capitals: "LONDON" is right when "London" is.
  if (IsInCapitals(Word) && InAnyDictionary(Capitalised(Word))) return true;
  if (EnglishLoaded && IsKnownPossessive(Word)) return true;
  if (IsNumberWord(Word, Platform->DecimalSeparator())) return true;
  if (EnglishLoaded && IsOrdinalWord(Word)) return true;
  if (Word.size() == 1) return true;
  return RulesIgnoreWord(Word, RuleParser());
}

bool TVerbaSpell3Base::IsWordExcluded(std::string_view Word) {
  ConfigData_->EnsureLoaded();
  const TLookupView word(Word);
  if (ActiveCustomDictionary_ && ActiveCustomDictionary_->HasExclude(word)) return true;
  for (const auto& dictionary : CustomDicts)
    if (dictionary->HasExclude(word)) return true;
  if (!MappingDictionary) return false;
  std::string mapped;
  return MappingDictionary->FindAutoCorrect(word, mapped);
}

bool TVerbaSpell3Base::FindAutoCorrect(std::string_view Word, std::string& Replacement) {
  ConfigData_->EnsureLoaded();
  const std::string word = LookupForm(Word);
  if (ActiveCustomDictionary_ && ActiveCustomDictionary_->FindAutoCorrect(word, Replacement)) return true;
  if (SessionDictionary_->FindAutoCorrect(word, Replacement)) return true;
  for (const auto& dictionary : CustomDicts)
    if (dictionary->FindAutoCorrect(word, Replacement)) return true;
  return MappingAutoReplace && MappingDictionary && MappingDictionary->FindAutoCorrect(word, Replacement);
}

bool TVerbaSpell3Base::IsRepeatedWord(std::string_view Word) {
  if (!Run_ || Run_->Parser == nullptr) return false;
  std::int32_t x = 0, y = 0;
  Run_->Parser->ReadXY(x, y);
  bool repeated = true;
  for (std::size_t step = 0; step <= Word.size() && repeated; ++step) repeated = Run_->Parser->MovePrior();
  // Only a single blank separates the two words.
  repeated = repeated && Run_->Parser->CurrentChar() == ' ';
  for (std::size_t i = Word.size(); i > 0 && repeated; --i)
    repeated = Run_->Parser->MovePrior() && Run_->Parser->CurrentChar() == Word[i - 1];
  Run_->Parser->MoveTo(x, y, TControlParser::mkPosition);
  return repeated;
}

bool TVerbaSpell3Base::IsKnownPossessive(std::string_view Word) {
  ConfigData_->EnsureLoaded();
  const std::size_t ending = PossessiveEnding(Word);
  if (ending == std::string_view::npos || ending + 2 != Word.size()) return false;
  const std::string stem = LookupForm(Word.substr(0, ending));
  const std::string lowerStem = AnsiLowerCase(stem);
  const std::string capitalisedStem = IsInCapitals(stem) ? Capitalised(stem) : std::string();
  for (const auto& dictionary : MainDicts_) {
    if ((dictionary->Language() & 0xFF) != kEnglishLanguage) continue;
    if (dictionary->Contains(lowerStem) || dictionary->Contains(stem)) return true;
    if (!capitalisedStem.empty() && dictionary->Contains(capitalisedStem)) return true;
  }
  return false;
}

// ---- Suggestions -----------------------------------------------------------------------------

void TVerbaSpell3Base::GetSuggestions(std::string_view Word, TStrings& List) {
  ConfigData_->EnsureLoaded();
  BuildSuggestions(Word, MaxSuggestions, List);
}

void TVerbaSpell3Base::CandidateInDictionaries(std::string_view Candidate, bool& Accepted) {
  const std::string lower = AnsiLowerCase(Candidate);
  if (PrimaryOnly) {
    Accepted = InMainDictionaries(Candidate) || (lower != Candidate && InMainDictionaries(lower));
  } else {
    Accepted = InAnyDictionary(Candidate) || (lower != Candidate && InAnyDictionary(lower));
  }
  if (!Accepted && EnglishLoaded) Accepted = IsKnownPossessive(Candidate);
}

void TVerbaSpell3Base::PrepareCandidateLetters(std::size_t wordLength) {
  ConfigData_->EnsureLoaded();
  std::vector<TMainDictionary*> mains;
  for (const auto& dictionary : MainDicts_) mains.push_back(dictionary.get());
  std::vector<TCustomDictionary*> others;
  if (!PrimaryOnly) {
    if (ActiveCustomDictionary_) others.push_back(ActiveCustomDictionary_.get());
    for (const auto& dictionary : CustomDicts) others.push_back(dictionary.get());
    for (const auto& dictionary : MSWordDicts) others.push_back(dictionary.get());
    others.push_back(SessionDictionary_.get());
  }
  CandidateLetters_.Prepare(std::move(mains), others, wordLength, EnglishLoaded);
}

void TVerbaSpell3Base::BuildSuggestions(std::string_view Word, std::int32_t Max, TStrings& List) {
  const std::string word = LookupForm(Word);
  std::string mapped;
  if (MappingDictionary && MappingDictionary->FindAutoCorrect(word, mapped)) {
    // The mapping is the one suggestion: it replaces the list like any other result.
    List.Clear();
    List.Add(mapped);
    return;
  }
  TStringList work;
  const TSuggestionsGenerator::TAcceptCallback accept = [this](std::string_view candidate, bool& accepted) {
    CandidateInDictionaries(candidate, accepted);
  };
  PrepareCandidateLetters(word.size());
  // Edit candidates share most of their beginning with the word: their look-ups go on from its path.
  for (const auto& dictionary : MainDicts_) dictionary->KeepPathOf(word);
  {
    const TScopedValue<TSuggestionsGenerator::TLettersCallback> letters(
        SuggestionsGenerator->NextLetters,
        [this](std::string_view prefix, std::bitset<256>& next) { CandidateLetters_.Fill(prefix, next); });
    SuggestionsGenerator->Generate(word, Max < 0 ? -1 : Max, accept, &work);
  }
  const int editCount = work.Count();
  if (PhoneticSuggestions && !MainDicts_.empty()) {
    TMainDictionary& first = *MainDicts_.front();
    const auto language = static_cast<std::int32_t>(first.Language());
    if (language != PhoneticsMap->RuleLanguage) {
      PhoneticsMap->BuildRules(language);
      if (OnAdjustPhoneticsMap) OnAdjustPhoneticsMap(this);
    }
    first.AddPhoneticSuggestions(word, *PhoneticsMap, work);
  }
  std::vector<std::int32_t> distance(static_cast<std::size_t>(work.Count()));
  for (int i = 0; i < work.Count(); ++i)
    distance[static_cast<std::size_t>(i)] = EditDistance(work.Get(i), word);
  // Sound-alike candidates stay only when they are close enough in spelling.
  for (int i = work.Count() - 1; i >= editCount; --i) {
    if (!PhoneticsMap->AcceptsDistance(word, distance[static_cast<std::size_t>(i)])) {
      work.Delete(i);
      distance.erase(distance.begin() + i);
    }
  }
  // This exchange sort fixes the order among equal distances; a stable sort would order them otherwise.
  for (std::size_t i = 0; i + 1 < distance.size(); ++i) {
    for (std::size_t j = i + 1; j < distance.size(); ++j) {
      if (distance[j] < distance[i]) {
        std::swap(distance[i], distance[j]);
        work.Exchange(static_cast<int>(i), static_cast<int>(j));
      }
    }
  }
  if (Max >= 0)
    while (work.Count() > Max) work.Delete(work.Count() - 1);
  TStringsUpdate update(List);
  List.Clear();
  for (int i = 0; i < work.Count(); ++i)
    List.AddObject(work.Get(i), DistanceAsObject(distance[static_cast<std::size_t>(i)]));
}

// ---- Changes in the text ---------------------------------------------------------------------

void TVerbaSpell3Base::ReplaceInText(const std::string& Text, std::int32_t State) {
  if (!Run_->BeforeChangeFired) {
    Run_->BeforeChangeFired = true;
    if (OnBeforeChange) OnBeforeChange(this);
  }
  if (OnParserReplaceWord) OnParserReplaceWord(this, true, Text, State);
  std::int32_t x = 0, y = 0, afterX = 0, afterY = 0;
  Run_->Parser->ReadXY(x, y);
  Run_->Parser->ReplaceSelection(Text, State);
  // The holder may refuse the change or keep only part of the text: the parser then stands behind
  // what really stands in the word's place, which the end of the selection and the undo follow.
  Run_->Parser->ReadXY(afterX, afterY);
  const std::int32_t placed = afterY == y && afterX >= x ? afterX - x : Length(Text);
  if (TrackedEnd_.Active && y == TrackedEnd_.Y && x < TrackedEnd_.X)
    TrackedEnd_.X += placed - Run_->SelectedLength;
  Run_->TextReplaced(x, y, Run_->SelectedLength, placed);
  if (placed != Length(Text) && State <= TControlParser::raAutoCorrect && !Run_->UndoList.empty()) {
    TVerbaUndo& record = Run_->UndoList.back();
    if (record.X == x && record.Y == y && record.Replacement == Text) record.Placed = placed;
  }
  if (OnParserReplaceWord) OnParserReplaceWord(this, false, Text, State);
}

void TVerbaSpell3Base::IgnoreInText(std::int32_t State) {
  if (OnParserIgnoreWord) OnParserIgnoreWord(this, true, State);
  Run_->Parser->SkipSelection(State);
  if (OnParserIgnoreWord) OnParserIgnoreWord(this, false, State);
}

void TVerbaSpell3Base::NotifyParserUndo(std::int32_t UndoState, TSpellAction Action, std::int32_t& Data) {
  if (OnParserUndoLast) OnParserUndoLast(this, UndoState, Action, Data);
  if (Run_ && Run_->Parser != nullptr) Run_->Parser->UndoNotify(UndoState, Action, Data);
}

// ---- Undo ------------------------------------------------------------------------------------

void TVerbaSpell3Base::RecordUndo(TSpellAction Action, const std::string& Replacement, bool Chained) {
  if (!Run_ || Run_->Parser == nullptr || MaxUndo == 0) return;
  TVerbaUndo& record = Run_->UndoList.emplace_back();
  Run_->Parser->ReadXY(record.X, record.Y);
  record.Word = Run_->CurrentWord;
  record.Replacement = Replacement;
  record.Action = Action;
  record.Chained = Chained;
  NotifyParserUndo(TControlParser::unRecorded, Action, record.Data);
  if (MaxUndo < 0) return;
  while (Run_->UndoList.size() > static_cast<std::size_t>(MaxUndo)) Run_->UndoList.pop_front();
}

void TVerbaSpell3Base::PutBack(const TVerbaUndo& Record, std::int32_t State) {
  const std::int32_t placed = Record.Placed >= 0 ? Record.Placed : Length(Record.Replacement);
  Run_->Parser->MoveTo(Record.X + placed, Record.Y, TControlParser::mkPosition);
  SelectBack(placed);
  ReplaceInText(Record.Word, State);
  Run_->Parser->MoveTo(Record.X, Record.Y, TControlParser::mkPosition);
}

void TVerbaSpell3Base::UndoLastAction() {
  if (!Run_) return;
  // A handler of the undo events may end the check; the walk back ends with it.
  TEndWatch running(Run_->Ended);
  bool chained = true;
  while (chained && !running.Ended() && !Run_->UndoList.empty() && Run_->Parser != nullptr) {
    const TVerbaUndo record = Run_->UndoList.back();
    std::int32_t data = record.Data;
    chained = record.Chained;
    NotifyParserUndo(TControlParser::unBeforeUndo, record.Action, data);
    if (running.Ended()) return;
    const std::string word = LookupForm(record.Word);
    switch (record.Action) {
      case TControlParser::uaIgnore:
        Run_->Parser->MoveTo(record.X, record.Y, TControlParser::mkPosition);
        break;
      case TControlParser::uaIgnoreAll:
        SessionDictionary_->RemoveIgnore(word);
        Run_->Parser->MoveTo(record.X, record.Y, TControlParser::mkPosition);
        break;
      case TControlParser::uaChange:
        PutBack(record, TControlParser::raUndoChange);
        break;
      case TControlParser::uaChangeAll:
        SessionDictionary_->RemoveAutoCorrect(word);
        PutBack(record, TControlParser::raUndoChangeAll);
        break;
      case TControlParser::uaAdd:
        if (ActiveCustomDictionary_) ActiveCustomDictionary_->RemoveIgnore(word);
        Run_->Parser->MoveTo(record.X, record.Y, TControlParser::mkPosition);
        break;
      case TControlParser::uaAutoCorrect:
        if (ActiveCustomDictionary_) ActiveCustomDictionary_->RemoveAutoCorrect(word);
        SessionDictionary_->RemoveAutoCorrect(word);
        PutBack(record, TControlParser::raUndoAutoCorrect);
        break;
      default:
        break;
    }
    if (running.Ended()) return;
    Run_->UndoList.pop_back();
    NotifyParserUndo(TControlParser::unAfterUndo, record.Action, data);
  }
}

// ---- Commands --------------------------------------------------------------------------------

void TVerbaSpell3Base::Ignore() {
  if (!Walking()) return;
  RecordUndo(TControlParser::uaIgnore, "", false);
  IgnoreInText(TControlParser::saIgnore);
  ContinueCheck();
}

void TVerbaSpell3Base::IgnoreAll() {
  if (!Walking() || Run_->RepeatedPrompt) return;
  RecordUndo(TControlParser::uaIgnoreAll, "", false);
  SessionDictionary_->AddIgnore(LookupForm(Run_->CurrentWord));
  IgnoreInText(TControlParser::saIgnoreAll);
  ContinueCheck();
}

void TVerbaSpell3Base::Change(const std::string& Text) {
  if (!Walking() || Run_->RepeatedPrompt) return;
  RecordUndo(TControlParser::uaChange, Text, false);
  ReplaceInText(Text, TControlParser::raChange);
  ContinueCheck();
}

void TVerbaSpell3Base::ChangeAll(const std::string& Text) {
  if (!Walking() || Run_->RepeatedPrompt) return;
  RecordUndo(TControlParser::uaChangeAll, Text, false);
  SessionDictionary_->AddAutoCorrect(LookupForm(Run_->CurrentWord), Text);
  ReplaceInText(Text, TControlParser::raChangeAll);
  ContinueCheck();
}

void TVerbaSpell3Base::Add() {
  if (!Walking() || Run_->RepeatedPrompt) return;
  RecordUndo(TControlParser::uaAdd, "", false);
  if (ActiveCustomDictionary_) ActiveCustomDictionary_->AddIgnore(LookupForm(Run_->CurrentWord));
  IgnoreInText(TControlParser::saAdd);
  ContinueCheck();
}

void TVerbaSpell3Base::AutoCorrect(const std::string& Text) {
  if (!Walking() || Run_->RepeatedPrompt) return;
  RecordUndo(TControlParser::uaAutoCorrect, Text, false);
  if (ActiveCustomDictionary_) ActiveCustomDictionary_->AddAutoCorrect(LookupForm(Run_->CurrentWord), Text);
  ReplaceInText(Text, TControlParser::raAutoCorrect);
  ContinueCheck();
}

void TVerbaSpell3Base::Undo() {
  if (!Walking() || Run_->UndoList.empty()) return;
  UndoLastAction();
  ContinueCheck();
}

void TVerbaSpell3Base::IgnoreRepeated() {
  Ignore();
}

void TVerbaSpell3Base::DeleteRepeated() {
  if (!Walking() || !Run_->RepeatedPrompt) return;
  RecordUndo(TControlParser::uaChange, Run_->PreviousWord, false);
  ReplaceInText(Run_->PreviousWord, TControlParser::raChange);
  ContinueCheck();
}

void TVerbaSpell3Base::ResumeCheck() {
  if (!Walking()) return;
  Run_->UndoList.clear();
  std::int32_t x = 0, y = 0, caretX = 0, caretY = 0;
  Run_->Parser->ReadXY(x, y);
  x = std::max(0, x - Length(Run_->CurrentWord));
  Run_->Parser->CaretXY(caretX, caretY);
  if (caretY < y) {
    x = caretX;
    y = caretY;
  } else if (caretY == y && caretX < x) {
    x = caretX;
  }
  ParsingEngine->RestartAt(x, y);
  ContinueCheck();
}

void TVerbaSpell3Base::NoCommand() {}

void TVerbaSpell3Base::Cancel() {
  if (!Walking()) return;
  CheckCancelled = true;
  FinishCheck();
}
