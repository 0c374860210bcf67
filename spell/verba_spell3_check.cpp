#include <algorithm>
#include <chrono>

#include "base/ansi_string.h"
#include "base/code_page.h"
#include "spell/edit_distance.h"
#include "spell/number_word.h"
#include "spell/verba_spell3_base.h"

namespace {

constexpr std::uint32_t kEnglishLanguage = 9;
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
    if (word.find(TypographicApostrophe) == std::string_view::npos) return;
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

// ---- Starting and ending ---------------------------------------------------------------------

void TVerbaSpell3Base::CheckString(std::string& S) {
  // The parser edits S in place, so the check must be over before the caller gets S back.
  TScopedWhileAlive<bool> synchronous(Lifetime_, SynchronousCheck, true);
  auto parser = std::make_unique<TStringParser>();
  parser->AttachTo(&S);
  const std::uint64_t before = CheckSerial_;
  CheckNewParser(std::move(parser), cmWholeText);
  if (synchronous.Ended()) return;
  // Defensive: whatever a handler did, no check may go on walking S after this call.
  if (Checking_ && CheckSerial_ == before + 1) StopCheck(true);
}

void TVerbaSpell3Base::CheckNewParser(std::unique_ptr<TControlParser> P, std::int32_t Mode) {
  TControlParser* parser = P.get();
  if (OwnsParser) P.release();
  CheckParser(parser, Mode);
}

void TVerbaSpell3Base::CheckParser(TControlParser* P, std::int32_t Mode) {
  if (P == nullptr) return;
  if (Checking_ || (MultiCheck && CheckCancelled)) {
    if (OwnsParser) delete P;
    return;
  }
  if (Mode == cmSelectionThenRest) {
    CheckSelectionThenRest(P);
    return;
  }
  if (OwnsParser) OwnedParser_.reset(P);
  const std::uint64_t check = ++CheckSerial_;
  TEndWatch alive(Lifetime_);
  try {
    BeforeChangeFired = false;
    Checking_ = true;
    CheckCancelled = false;
    ConfigData_->EnsureLoaded();
    Parser_ = P;
    P->CaretXY(OriginalCaretX, OriginalCaretY);
    PreviousWord.clear();
    RepeatedPrompt_ = false;
    ParsingEngine->StartParsing(P, Mode);
    UndoList_.clear();
    if (!MultiCheck) {
      WordCount_ = 0;
      PromotionCountdown = PromotionWords;
    }
    if (DialogShowImmediate) ShowSpellDialog();
    if (!(DialogShowImmediate && DialogShowModal)) ContinueCheck();
    if (SynchronousCheck) WaitForCheckEnd(check);
  } catch (...) {
    if (!alive.Ended() && Checking_ && CheckSerial_ == check) AbandonCheck();
    throw;
  }
}

void TVerbaSpell3Base::WaitForCheckEnd(std::uint64_t Check) {
  // A handler of the messages may free this component (a program closes the document whose check
  // waits): the wait then returns at once.
  TEndWatch alive(Lifetime_);
  while (Checking_ && CheckSerial_ == Check) {
    // Only a spelling form can still answer the prompt: a silent check whose prompt went
    // unanswered, or a wait while the application ends, would otherwise never return.
    const bool answerable = SpellDialogForm != nullptr && Platform->WaitForMessages();
    if (alive.Ended()) return;
    if (!answerable) {
      if (Checking_ && CheckSerial_ == Check) StopCheck(true);
      return;
    }
  }
}

void TVerbaSpell3Base::StopCheck(bool Cancelled) {
  if (!Checking_) return;
  CheckCancelled = Cancelled;
  FinishCheck();
}

void TVerbaSpell3Base::FinishCheck() {
  if (OnCompleteCheck) OnCompleteCheck(this);
  ShowEndMessage();
  if (!CheckCancelled && Parser_ != nullptr) {
    switch (EndCursorPosition) {
      case TSpellEndPosition::epHome:
        Parser_->MoveTo(0, 0, TControlParser::mkPosition);
        Parser_->SelectBack(0);
        break;
      case TSpellEndPosition::epOriginal:
        Parser_->MoveTo(OriginalCaretX, OriginalCaretY, TControlParser::mkPosition);
        Parser_->SelectBack(0);
        break;
      case TSpellEndPosition::epNoModify:
        break;
    }
  }
  Parser_ = nullptr;
  OwnedParser_.reset();
  CloseSpellDialog();
  EndCheckState();
  ReleaseDictionaries();
}

void TVerbaSpell3Base::EndCheckState() {
  Parser_ = nullptr;
  OwnedParser_.reset();
  UndoList_.clear();
  Checking_ = false;
}

// An exception left the check half done: it ends without events, so the component can check again.
void TVerbaSpell3Base::AbandonCheck() {
  CheckCancelled = true;
  EndCheckState();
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
  Platform->ShowMessage(text, GetString(stSpelling));
}

// ---- Checks in several parts -----------------------------------------------------------------

void TVerbaSpell3Base::CheckSelectionThenRest(TControlParser* P) {
  bool ownsParser = OwnsParser;
  {
    TScopedWhileAlive<bool> synchronous(Lifetime_, SynchronousCheck, true);
    TScopedWhileAlive<bool> owns(Lifetime_, OwnsParser, false);
    BeginMultiCheck();
    try {
      CheckPartsOf(*P);
    } catch (...) {
      if (!owns.Ended()) AbandonMultiCheck();
      if (ownsParser) delete P;
      throw;
    }
    if (owns.Ended()) {
      if (ownsParser) delete P;
      return;
    }
    EndMultiCheck();
  }
  if (OwnsParser) delete P;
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
  const bool rest = Platform->AskYesNo(GetString(stCheckRemainder), GetString(stSpelling));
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
    const bool repeated = PreviousWord == Word && IsRepeatedWord(Word);
    PreviousWord = Word;
    return repeated ? wcRepeated : wcCorrect;
  }
  if (UseAutoCorrectFirst && FindAutoCorrect(Word, Replacement)) return wcReplace;
  return wcCorrect;
}

void TVerbaSpell3Base::RunWordLoop() {
  using TClock = std::chrono::steady_clock;
  // The program's handlers run inside the loop; one of them may free this component.
  TEndWatch alive(Lifetime_);
  THourglass hourglass(*Platform);
  TClock::time_point start = TClock::now();
  std::string replacement;
  while (Checking_) {
    ParsingEngine->NextWord(CurrentWord_);
    if (CurrentWord_.empty()) {
      hourglass.Restore();
      FinishCheck();
      return;
    }
    const std::string word = CurrentWord_;
    ++WordCount_;
    if (PromotionCountdown > 0 && --PromotionCountdown == 0) PromoteBestMainDictionary();
    TWordCheckType state = JudgeWord(word, replacement);
    if (OnWordCheck) OnWordCheck(this, word, state, replacement);
    if (alive.Ended() || !Checking_) return;
    if (state == wcReplace) {
      SelectBack(Length(word));
      // Recorded as a Change: its undo puts the word back and leaves every dictionary pair alone.
      RecordUndo(TControlParser::uaChange, replacement, true);
      ReplaceInText(replacement, TControlParser::raAutoCorrect);
    }
    if (UseHourglassCursor && !hourglass.Shown() &&
        TClock::now() - start > std::chrono::milliseconds(HourglassDelayMs))
      hourglass.Show();
    if (state != wcExcluded && state != wcNotFound && state != wcRepeated) continue;

    hourglass.Restore();
    RepeatedPrompt_ = state == wcRepeated;
    if (RepeatedPrompt_) CurrentWord_ = word + " " + word;
    SelectBack(Length(CurrentWord_));
    Parser_->ScrollToCurrent();
    ShowSpellDialog();
    if (alive.Ended() || !Checking_) return;
    ResumeRequested_ = false;
    {
      TScopedWhileAlive<bool> prompting(Lifetime_, InLoopPrompt_, true);
      PromptCurrentWord();
      if (prompting.Ended()) return;
    }
    // A command given inside the prompt asked the loop to go on; without one the check waits.
    if (!ResumeRequested_) return;
    ResumeRequested_ = false;
    start = TClock::now();
  }
}

void TVerbaSpell3Base::PromptCurrentWord() {
  PromoteBestMainDictionary();
  if (OnPromptWord) OnPromptWord(this, CurrentWord_, RepeatedPrompt_);
}

void TVerbaSpell3Base::SelectBack(std::int32_t Count) {
  SelectedLength_ = Count;
  Parser_->SelectBack(Count);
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
  std::string mapped;
  return MappingDictionary && MappingDictionary->FindAutoCorrect(word, mapped);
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
  if (Parser_ == nullptr) return false;
  std::int32_t x = 0, y = 0;
  Parser_->ReadXY(x, y);
  bool repeated = true;
  for (std::size_t step = 0; step <= Word.size() && repeated; ++step) repeated = Parser_->MovePrior();
  // Only a single blank separates the two words.
  repeated = repeated && Parser_->CurrentChar() == ' ';
  for (std::size_t i = Word.size(); i > 0 && repeated; --i)
    repeated = Parser_->MovePrior() && Parser_->CurrentChar() == Word[i - 1];
  Parser_->MoveTo(x, y, TControlParser::mkPosition);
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
  SuggestionsGenerator->Generate(word, Max < 0 ? -1 : Max, accept, &work);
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
  if (!BeforeChangeFired) {
    BeforeChangeFired = true;
    if (OnBeforeChange) OnBeforeChange(this);
  }
  if (OnParserReplaceWord) OnParserReplaceWord(this, true, Text, State);
  if (TrackedEnd_.Active) {
    std::int32_t x = 0, y = 0;
    Parser_->ReadXY(x, y);
    if (y == TrackedEnd_.Y && x < TrackedEnd_.X) TrackedEnd_.X += Length(Text) - SelectedLength_;
  }
  Parser_->ReplaceSelection(Text, State);
  if (OnParserReplaceWord) OnParserReplaceWord(this, false, Text, State);
}

void TVerbaSpell3Base::IgnoreInText(std::int32_t State) {
  if (OnParserIgnoreWord) OnParserIgnoreWord(this, true, State);
  Parser_->SkipSelection(State);
  if (OnParserIgnoreWord) OnParserIgnoreWord(this, false, State);
}

void TVerbaSpell3Base::NotifyParserUndo(std::int32_t UndoState, TSpellAction Action, std::int32_t& Data) {
  if (OnParserUndoLast) OnParserUndoLast(this, UndoState, Action, Data);
  Parser_->UndoNotify(UndoState, Action, Data);
}

// ---- Undo ------------------------------------------------------------------------------------

void TVerbaSpell3Base::RecordUndo(TSpellAction Action, const std::string& Replacement, bool Chained) {
  if (Parser_ == nullptr || MaxUndo == 0) return;
  TVerbaUndo& record = UndoList_.emplace_back();
  Parser_->ReadXY(record.X, record.Y);
  record.Word = CurrentWord_;
  record.Replacement = Replacement;
  record.Action = Action;
  record.Chained = Chained;
  NotifyParserUndo(TControlParser::unRecorded, Action, record.Data);
  if (MaxUndo < 0) return;
  while (UndoList_.size() > static_cast<std::size_t>(MaxUndo)) UndoList_.pop_front();
}

void TVerbaSpell3Base::PutBack(const TVerbaUndo& Record, std::int32_t State) {
  Parser_->MoveTo(Record.X + Length(Record.Replacement), Record.Y, TControlParser::mkPosition);
  SelectBack(Length(Record.Replacement));
  ReplaceInText(Record.Word, State);
  Parser_->MoveTo(Record.X, Record.Y, TControlParser::mkPosition);
}

void TVerbaSpell3Base::UndoLastAction() {
  bool chained = true;
  while (chained && !UndoList_.empty() && Parser_ != nullptr) {
    const TVerbaUndo record = UndoList_.back();
    std::int32_t data = record.Data;
    chained = record.Chained;
    NotifyParserUndo(TControlParser::unBeforeUndo, record.Action, data);
    const std::string word = LookupForm(record.Word);
    switch (record.Action) {
      case TControlParser::uaIgnore:
        Parser_->MoveTo(record.X, record.Y, TControlParser::mkPosition);
        break;
      case TControlParser::uaIgnoreAll:
        SessionDictionary_->RemoveIgnore(word);
        Parser_->MoveTo(record.X, record.Y, TControlParser::mkPosition);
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
        Parser_->MoveTo(record.X, record.Y, TControlParser::mkPosition);
        break;
      case TControlParser::uaAutoCorrect:
        if (ActiveCustomDictionary_) ActiveCustomDictionary_->RemoveAutoCorrect(word);
        SessionDictionary_->RemoveAutoCorrect(word);
        PutBack(record, TControlParser::raUndoAutoCorrect);
        break;
      default:
        break;
    }
    UndoList_.pop_back();
    NotifyParserUndo(TControlParser::unAfterUndo, record.Action, data);
  }
}

// ---- Commands --------------------------------------------------------------------------------

void TVerbaSpell3Base::Ignore() {
  if (!Checking_) return;
  RecordUndo(TControlParser::uaIgnore, "", false);
  IgnoreInText(TControlParser::saIgnore);
  ContinueCheck();
}

void TVerbaSpell3Base::IgnoreAll() {
  if (!Checking_ || RepeatedPrompt_) return;
  RecordUndo(TControlParser::uaIgnoreAll, "", false);
  SessionDictionary_->AddIgnore(LookupForm(CurrentWord_));
  IgnoreInText(TControlParser::saIgnoreAll);
  ContinueCheck();
}

void TVerbaSpell3Base::Change(const std::string& Text) {
  if (!Checking_ || RepeatedPrompt_) return;
  RecordUndo(TControlParser::uaChange, Text, false);
  ReplaceInText(Text, TControlParser::raChange);
  ContinueCheck();
}

void TVerbaSpell3Base::ChangeAll(const std::string& Text) {
  if (!Checking_ || RepeatedPrompt_) return;
  RecordUndo(TControlParser::uaChangeAll, Text, false);
  SessionDictionary_->AddAutoCorrect(LookupForm(CurrentWord_), Text);
  ReplaceInText(Text, TControlParser::raChangeAll);
  ContinueCheck();
}

void TVerbaSpell3Base::Add() {
  if (!Checking_ || RepeatedPrompt_) return;
  RecordUndo(TControlParser::uaAdd, "", false);
  if (ActiveCustomDictionary_) ActiveCustomDictionary_->AddIgnore(LookupForm(CurrentWord_));
  IgnoreInText(TControlParser::saAdd);
  ContinueCheck();
}

void TVerbaSpell3Base::AutoCorrect(const std::string& Text) {
  if (!Checking_ || RepeatedPrompt_) return;
  RecordUndo(TControlParser::uaAutoCorrect, Text, false);
  if (ActiveCustomDictionary_) ActiveCustomDictionary_->AddAutoCorrect(LookupForm(CurrentWord_), Text);
  ReplaceInText(Text, TControlParser::raAutoCorrect);
  ContinueCheck();
}

void TVerbaSpell3Base::Undo() {
  if (!Checking_ || UndoList_.empty()) return;
  UndoLastAction();
  ContinueCheck();
}

void TVerbaSpell3Base::IgnoreRepeated() {
  Ignore();
}

void TVerbaSpell3Base::DeleteRepeated() {
  if (!Checking_ || !RepeatedPrompt_) return;
  RecordUndo(TControlParser::uaChange, PreviousWord, false);
  ReplaceInText(PreviousWord, TControlParser::raChange);
  ContinueCheck();
}

void TVerbaSpell3Base::ResumeCheck() {
  if (!Checking_) return;
  UndoList_.clear();
  std::int32_t x = 0, y = 0, caretX = 0, caretY = 0;
  Parser_->ReadXY(x, y);
  x = std::max(0, x - Length(CurrentWord_));
  Parser_->CaretXY(caretX, caretY);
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
  if (!Checking_) return;
  CheckCancelled = true;
  FinishCheck();
}
