#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/component.h"
#include "base/string_list.h"
#include "common/control_parser.h"
#include "common/parsing_engine.h"
#include "spell/candidate_letters.h"
#include "spell/custom_dictionary.h"
#include "spell/end_watch.h"
#include "spell/main_dictionary.h"
#include "spell/parser_ignore.h"
#include "spell/phonetics_map.h"
#include "spell/spell_check_run.h"
#include "spell/spell_platform.h"
#include "spell/spell_types.h"
#include "spell/spell_ui_text.h"
#include "spell/string_parser.h"
#include "spell/suggestions_generator.h"
#include "spell/verba_config.h"

// Whether Name gives a new custom dictionary a file name: without its folder and extension it
// holds more than blanks.
bool IsCustomDictionaryName(std::string_view Name);

// The edit distance to the checked word that GetSuggestions keeps with each suggestion of List.
std::int32_t SuggestionDistance(const TStrings& List, int Index);

// The spelling component: the one object through which programs use the spell-check engine. It
// owns the configuration store, opens the dictionaries the configuration names, keeps the ignore
// rules, the parsing engine, the suggestions generator and the phonetic map, and checks any text a
// control parser walks. Its dialog operations only fire events; the Windows side supplies forms.
class TVerbaSpell3Base : public TComponent, public TVerbaConfigOwner, public TSpellLanguageTarget {
 public:
  using TNotifyEvent = std::function<void(TObject* Sender)>;
  using TReadStringEvent =
      std::function<void(TObject* Sender, const std::string& ConfigID, const std::string& Key,
                         const std::string& Default, std::string& Value)>;
  using TWriteStringEvent = std::function<void(TObject* Sender, const std::string& ConfigID,
                                               const std::string& Key, const std::string& Value)>;
  using TWordCheckEvent = std::function<void(TObject* Sender, const std::string& Word,
                                             TWordCheckType& CheckType, std::string& Replacement)>;
  using TWordPromptEvent = std::function<void(TObject* Sender, const std::string& Word, bool Repeated)>;
  // Create true: the program may supply the spelling form; false: it disposes of the form it supplied.
  using TCustomSpellDialogEvent = std::function<void(TObject* Sender, TComponent*& SpellForm, bool Create)>;
  using TModalDialogEvent = std::function<void(TObject* Sender, TComponent* AOwner)>;
  using TGetStringEvent =
      std::function<void(TObject* Sender, TSpellLanguageString LanguageString, std::string& Text)>;
  using TReplaceWordEvent =
      std::function<void(TObject* Sender, bool Before, const std::string& Replacement, std::int32_t State)>;
  using TIgnoreWordEvent = std::function<void(TObject* Sender, bool Before, std::int32_t State)>;
  using TUndoLastEvent = std::function<void(TObject* Sender, std::int32_t UndoState, TSpellAction UndoAction,
                                            std::int32_t UndoData)>;
  using TCreateCustomDictEvent =
      std::function<void(TObject* Sender, std::unique_ptr<TCustomDictionary>& Dictionary)>;

  static constexpr const char* VersionText = "3.00.00";
  // Check modes of CheckParser.
  static constexpr std::int32_t cmSelection = 0;
  static constexpr std::int32_t cmFromCaret = 1;
  static constexpr std::int32_t cmWholeText = 2;
  static constexpr std::int32_t cmSelectionThenRest = 3;
  static constexpr std::int32_t cmFromPosition = 4;
  // Words read before the best main dictionary is moved to the front.
  static constexpr std::int32_t PromotionWords = 100;
  // Checking this long without a stop shows the hourglass.
  static constexpr std::int64_t HourglassDelayMs = 1000;

  explicit TVerbaSpell3Base(TComponent* AOwner = nullptr);
  ~TVerbaSpell3Base() override;

  // --- Published properties -------------------------------------------------------------------
  TConfigStorage ConfigStorage() const override { return ConfigStorage_; }
  const std::string& ConfigID() const override { return ConfigID_; }
  const std::string& ConfigFilename() const override { return ConfigFilename_; }
  const std::string& ConfigRegistryKey() const override { return ConfigRegistryKey_; }
  const TStrings& ConfigDictionaryDir() const { return ConfigDictionaryDir_; }
  const TStrings& ConfigDefaultMain() const override { return ConfigDefaultMain_; }
  const TStrings& ConfigDefaultCustom() const override { return ConfigDefaultCustom_; }
  const std::string& FirstRunActiveCustom() const override { return ConfigDefaultActiveCustom; }
  TSpellOptions FirstRunOptions() const override { return ConfigDefaultOptions; }
  bool FirstRunTakesMSWordCustom() const override {
    return ConfigUseMSWordCustom && ConfigDefaultUseMSWordCustom;
  }
  bool LiveSpelling() const { return LiveSpelling_; }
  bool LiveCorrect() const { return LiveCorrect_; }
  const std::string& QuoteChars() const { return QuoteChars_; }
  bool KeepDictionariesActive() const { return KeepDictionariesActive_; }
  const std::string& MappingDictionaryName() const { return MappingDictionaryName_; }
  std::string Version() const { return VersionText; }
  // The suite's language holder sets the language of the engine's texts through this.
  void SetUILanguage(TSpellLanguageType Language) override { UILanguage = Language; }
  void SetVersion(const std::string&) {}

  TSpellOptions ConfigAvailableOptions{TSpellOption::soUpcase, TSpellOption::soNumbers,
                                       TSpellOption::soPrimaryOnly, TSpellOption::soRepeated};
  std::string ConfigUserOption1;
  std::string ConfigUserOption2;
  std::string ConfigUserOption3;
  std::string ConfigUserOption4;
  bool ConfigUseMSWordCustom = true;
  std::string ConfigDefaultActiveCustom = "%ConfigID%.adu";
  TSpellOptions ConfigDefaultOptions{TSpellOption::soLiveSpelling, TSpellOption::soLiveCorrect,
                                     TSpellOption::soInternet, TSpellOption::soAbbreviations,
                                     TSpellOption::soRepeated};
  bool ConfigDefaultUseMSWordCustom = false;
  std::string HelpFile;
  std::int32_t HelpCtxSpellDialog = 0;
  std::int32_t HelpCtxConfigDialog = 0;
  std::int32_t HelpCtxDictionariesDialog = 0;
  std::int32_t HelpCtxDictionaryEditDialog = 0;
  TSpellDialogInitialPos DialogInitialPos = TSpellDialogInitialPos::ipLastUserPos;
  TSpellDialogAvoidPos DialogSelectionAvoid = TSpellDialogAvoidPos::saAvoid;
  bool DialogShowImmediate = false;
  bool DialogShowModal = false;
  TSpellEndMessage EndMessage = TSpellEndMessage::emExceptCancel;
  TSpellEndPosition EndCursorPosition = TSpellEndPosition::epOriginal;
  bool EndMessageWordCount = false;
  // Undo records kept: -1 (or any negative) no limit, 0 no undo.
  std::int32_t MaxUndo = -1;
  // Suggestions listed; negative no limit.
  std::int32_t MaxSuggestions = -1;
  bool SynchronousCheck = true;
  bool UseHourglassCursor = true;
  TSpellDialogCommands CommandsVisible = AllSpellDialogCommands;
  TSpellDialogCommands CommandsEnabled = AllSpellDialogCommands;
  bool PhoneticSuggestions = true;
  bool MappingAutoReplace = true;
  TSpellLanguageType UILanguage = TSpellLanguageType::ltEnglish;
  TSpellUI UIType = TSpellUI::suiSilent;
  bool UseExcludeWords = true;
  bool UseAutoCorrectFirst = false;

  // --- Published events -----------------------------------------------------------------------
  TNotifyEvent OnConfigChanged;
  TNotifyEvent OnConfigLoaded;
  TNotifyEvent OnConfigSaved;
  TReadStringEvent OnConfigReadString;
  TWriteStringEvent OnConfigWriteString;
  TNotifyEvent OnDictionariesChanged;
  TWordCheckEvent OnWordCheck;
  TWordPromptEvent OnPromptWord;
  TCustomSpellDialogEvent OnCreateSpellDialog;
  TModalDialogEvent OnShowConfigDialog;
  TModalDialogEvent OnShowCustomDictionariesDialog;
  TModalDialogEvent OnShowEditCustomDictionaryDialog;
  TModalDialogEvent OnShowAddDictionaryDir;
  TGetStringEvent OnGetString;
  TNotifyEvent OnAddCustomIgnore;
  TNotifyEvent OnSpellDialogShow;
  TNotifyEvent OnSpellDialogHide;
  TNotifyEvent OnPositionDialog;
  TNotifyEvent OnShowEndMessage;
  TNotifyEvent OnCompleteCheck;
  TNotifyEvent OnDialogDeactivate;
  TNotifyEvent OnDialogActivate;
  TNotifyEvent OnAdjustPhoneticsMap;
  TReplaceWordEvent OnParserReplaceWord;
  TIgnoreWordEvent OnParserIgnoreWord;
  TUndoLastEvent OnParserUndoLast;
  TNotifyEvent OnBeforeChange;
  TCreateCustomDictEvent OnCreateCustomDictionary;

  // --- Virtual operations ---------------------------------------------------------------------
  // Each takes the object; none keeps the current one.
  virtual void ReplaceParsingEngine(std::unique_ptr<TParsingEngine> Engine);
  virtual void ReplaceSuggestionsGenerator(std::unique_ptr<TSuggestionsGenerator> Generator);
  virtual void ReplacePhoneticsMap(std::unique_ptr<TPhoneticsMap> Map);
  // Once the configuration is loaded, changing where it is kept saves it to the old place and loads
  // it from the new one.
  virtual void SetConfigStorage(TConfigStorage Value);
  virtual void SetConfigID(const std::string& Value);
  virtual void SetConfigFilename(const std::string& Value);
  virtual void SetConfigRegistryKey(const std::string& Value);
  virtual void SetConfigDictionaryDir(const TStrings& Value);
  virtual void SetConfigDefaultMain(const TStrings& Value);
  virtual void SetConfigDefaultCustom(const TStrings& Value);
  virtual void SetQuoteChars(const std::string& Value);
  // False releases the dictionaries at once.
  virtual void SetKeepDictionariesActive(bool Value);
  virtual void SetPhoneticMaxDistance(std::int32_t Value);
  virtual void SetPhoneticDivisor(std::int32_t Value);
  // Depths below 1 are ignored.
  virtual void SetPhoneticDepth(std::int32_t Value);
  virtual void SetMappingDictionaryName(const std::string& Value);
  // Bare file names of the dictionaries in the search folders; a name found in two folders is
  // listed once, for the first folder.
  virtual const TStrings& GetMainDictionaryFiles();
  // As above, with the active custom dictionary at the top when it is not in any folder yet.
  virtual const TStrings& GetCustomDictionaryFiles();
  // The existing files that Microsoft Word lists as its custom dictionaries.
  const TStrings& GetMSWordCustomDictionaries() override;
  virtual bool CanUndo() const;
  virtual std::int32_t GetPhoneticMaxDistance() const;
  virtual std::int32_t GetPhoneticDivisor() const;
  virtual std::int32_t GetPhoneticDepth() const;
  // Moves the main dictionary with the most hits to the front (ties keep the earlier one).
  virtual void PromoteBestMainDictionary();
  virtual void OpenDictionaries();
  virtual void FindDictionaryFiles(const std::string& Extension, TStrings& List);
  virtual void UpdateIgnoreRules(bool Force);
  virtual void PromptCurrentWord();
  virtual void CreateSpellDialog();
  virtual void ShowSpellDialog();
  virtual void CloseSpellDialog();
  virtual void ShowEndMessage();
  virtual void ReplaceInText(const std::string& Text, std::int32_t State);
  virtual void IgnoreInText(std::int32_t State);
  virtual void NotifyParserUndo(std::int32_t UndoState, TSpellAction Action, std::int32_t& Data);
  virtual bool IsRepeatedWord(std::string_view Word);
  virtual bool IsKnownPossessive(std::string_view Word);
  virtual void UndoLastAction();
  virtual void RecordUndo(TSpellAction Action, const std::string& Replacement, bool Chained);
  virtual void FinishCheck();
  // Runs the word loop until the next stop or the end of the text. Called by a command that
  // answers a prompt; a command given while the loop itself prompts lets the loop go on instead.
  virtual void ContinueCheck();
  virtual void CheckSelectionThenRest(TControlParser* P);
  virtual void BuildSuggestions(std::string_view Word, std::int32_t Max, TStrings& List);
  virtual void CandidateInDictionaries(std::string_view Candidate, bool& Accepted);
  virtual void InlineIgnoreCallback(char Ch, TControlParser& P, bool& Skipped);
  virtual void PreCheckIgnoreCallback(const std::string& Word, TControlParser& P, bool& Skipped);
  virtual bool RulesIgnoreWord(std::string_view Word, TControlParser& P);
  virtual void AddParserIgnore(std::unique_ptr<TParserIgnore> Rule);
  virtual void ClearParserIgnores();
  void ConfigChanged(bool Reopen) override;
  void DoConfigReadString(const std::string& ID, const std::string& Key, const std::string& Default,
                          std::string& Value) override;
  void DoConfigWriteString(const std::string& ID, const std::string& Key, const std::string& Value) override;
  void DoConfigLoaded() override;
  void DoConfigSaved() override;
  virtual void ShowConfigDialog(TComponent* AOwner);
  virtual void ShowCustomDictionariesDialog(TComponent* AOwner);
  virtual void ShowEditCustomDictionaryDialog(TComponent* AOwner, TCustomDictionary* Dictionary);
  virtual void ShowAddDictionaryDir(TComponent* AOwner);
  std::string ExpandConfigID(std::string_view Text) override;
  virtual void IncludeCustomDictionary(const std::string& Name, bool Include);
  virtual void IncludeMSWordCustom(const std::string& Name, bool Include);
  virtual void DeleteCustomDictionary(const std::string& Name);
  virtual void NewCustomDictionary(const std::string& Name);
  // Renames the file of a custom dictionary and the configuration's entry with it. The new name is
  // stored as its bare file name with the extension ".adu". False, changing nothing, when the
  // target exists or cannot be made, the old dictionary cannot be opened or the file not renamed.
  virtual bool RenameCustomDictionary(const std::string& OldName, const std::string& NewName);
  // None when the dictionary does not open; the caller owns the result.
  virtual std::unique_ptr<TMainDictionary> OpenMainDictionary(const std::string& Name);
  virtual std::unique_ptr<TCustomDictionary> OpenCustomDictionary(const std::string& Name);
  virtual std::unique_ptr<TCustomDictionary> OpenMSWordCustomDictionary(const std::string& FileName);
  std::string ExpandPath(std::string_view Text) override;
  virtual void ConfigDialog();
  virtual void CustomDictionariesDialog();
  virtual void EditCustomDictionaryDialog(TCustomDictionary* Dictionary);
  virtual void AddDictionaryDirDialog();
  virtual std::string GetString(TSpellLanguageString Id);
  virtual void ClearUndo();
  virtual void ReleaseDictionaries();
  virtual void CloseDialog();
  // Checks the string in place; the check always ends before the call returns.
  virtual void CheckString(std::string& S);
  // Starts a check; the component frees P when the check ends (unless a check in parts runs).
  virtual void CheckParser(TControlParser* P, std::int32_t Mode);
  // Checks with a parser made for this one check: the check takes it over, or (during a check in
  // parts) it is freed when the call returns.
  void CheckNewParser(std::unique_ptr<TControlParser> P, std::int32_t Mode);
  virtual void BeginMultiCheck();
  virtual void EndMultiCheck();
  virtual void StopCheck(bool Cancelled);
  // The answers to a prompt; each does nothing unless a check is running.
  virtual void Ignore();
  virtual void IgnoreAll();
  virtual void Change(const std::string& Text);
  virtual void ChangeAll(const std::string& Text);
  virtual void Add();
  virtual void AutoCorrect(const std::string& Text);
  virtual void Undo();
  virtual void IgnoreRepeated();
  virtual void DeleteRepeated();
  virtual void ResumeCheck();
  virtual void NoCommand();
  virtual void Cancel();
  virtual bool InMainDictionaries(std::string_view Word);
  virtual bool InAnyDictionary(std::string_view Word);
  virtual bool IsWordCorrect(std::string_view Word);
  virtual bool IsWordExcluded(std::string_view Word);
  virtual bool FindAutoCorrect(std::string_view Word, std::string& Replacement);
  virtual void GetSuggestions(std::string_view Word, TStrings& List);

  std::unique_ptr<TVerbaConfigBackend> OpenRegistryConfig(const std::string& Key,
                                                          const std::string& Section) override;

  // --- Public state ---------------------------------------------------------------------------
  // The configuration store; programs call its Save and Reload.
  TVerbaConfig& ConfigData() { return *ConfigData_; }
  // The check ended by Cancel (or the user declined to go on after the selection).
  bool CheckCancelled = false;
  // The spelling form while one exists (supplied by OnCreateSpellDialog or CreateSpellDialog).
  TComponent* SpellDialogForm = nullptr;
  // Where the component asks for message waits, message boxes and the registry.
  TSpellPlatform* Platform = &SpellPlatform();

  bool Checking() const { return Run_ != nullptr; }
  TControlParser* Parser() const { return Run_ ? Run_->Parser : nullptr; }
  // The word prompted or judged last in the running check; empty while idle.
  const std::string& CurrentWord() const;
  bool RepeatedPrompt() const { return Run_ && Run_->RepeatedPrompt; }
  std::int32_t WordCount() const { return WordCount_; }
  TCustomDictionary& SessionDictionary() { return *SessionDictionary_; }
  TCustomDictionary* ActiveCustomDictionary() { return ActiveCustomDictionary_.get(); }
  const std::vector<std::unique_ptr<TMainDictionary>>& MainDicts() const { return MainDicts_; }
  const TStrings& SearchFolders() const { return SearchFolders_; }
  // Empty while idle.
  const std::deque<TVerbaUndo>& UndoList() const;

 protected:
  std::unique_ptr<TParsingEngine> ParsingEngine;
  std::unique_ptr<TSuggestionsGenerator> SuggestionsGenerator;
  std::unique_ptr<TPhoneticsMap> PhoneticsMap;
  std::vector<std::unique_ptr<TMainDictionary>> MainDicts_;
  std::vector<std::unique_ptr<TCustomDictionary>> CustomDicts;
  std::vector<std::unique_ptr<TCustomDictionary>> MSWordDicts;
  std::unique_ptr<TCustomDictionary> ActiveCustomDictionary_;
  std::unique_ptr<TCustomDictionary> MappingDictionary;
  std::vector<std::unique_ptr<TParserIgnore>> ScanningRules;
  std::vector<std::unique_ptr<TParserIgnore>> WordRules;
  bool EnglishLoaded = false;
  // No set of options has the two top bits, so the first options always build the rules.
  TSpellOptions CachedOptions = TSpellOptions::FromBits(0xC000);
  bool PrimaryOnly = false;
  bool CheckRepeated = true;
  TStringList SearchFolders_;
  TStringList MainFileCache;
  TStringList CustomFileCache;
  TStringList MSWordFileCache;

  // State of checks beyond the running one.
  bool OwnsParser = true;
  std::int32_t PromotionCountdown = 0;
  bool MultiCheck = false;
  bool CloseDialogAtEnd = true;
  // State of the dialog.
  bool DialogShown = false;
  bool DialogDeactivated = false;

 private:
  // The end of a checked selection, followed through every replacement made inside it.
  struct TTrackedEnd {
    bool Active = false;
    std::int32_t X = 0;
    std::int32_t Y = 0;
  };
  class THourglass;

  void BindEngineCallbacks();
  void MarkSkipAtChars();
  void RebuildSearchFolders();
  void EmptyFileCaches();
  std::string LocateCustomDictionary(const std::string& Name);
  void SaveOpenCopies(const std::string& Path);
  TControlParser& RuleParser();
  TWordCheckType JudgeWord(const std::string& Word, std::string& Replacement);
  void RunWordLoop();
  void WaitForCheckEnd(const TEndWatch& Running);
  void SelectBack(std::int32_t Count);
  void PutBack(const TVerbaUndo& Record, std::int32_t State);
  void AbandonCheck();
  void CheckPartsOf(TControlParser& P);
  void AbandonMultiCheck();
  bool ShouldShowEndMessage() const;

  TConfigStorage ConfigStorage_ = TConfigStorage::csRegistry;
  std::string ConfigID_ = "%UserName%";
  std::string ConfigFilename_ = "%AppDir%\\Spell.cfg";
  std::string ConfigRegistryKey_ = "Software\\Quillmere\\%AppName%\\Spelling";
  TStringList ConfigDictionaryDir_;
  TStringList ConfigDefaultMain_;
  TStringList ConfigDefaultCustom_;
  bool LiveSpelling_ = true;
  bool LiveCorrect_ = true;
  std::string QuoteChars_ = ">";
  bool KeepDictionariesActive_ = false;
  std::string MappingDictionaryName_;
  std::unique_ptr<TCustomDictionary> SessionDictionary_;
  std::unique_ptr<TVerbaConfig> ConfigData_;

  // The running check; none while idle.
  std::unique_ptr<TSpellCheckRun> Run_;
  // A check runs and has not reached its last steps: only then may its walk go on or stop.
  bool Walking() const { return Run_ && !Run_->Finishing; }
  std::int32_t WordCount_ = 0;
  // The loop is inside PromptCurrentWord: a command given there lets the loop go on by itself.
  bool InLoopPrompt_ = false;
  bool ResumeRequested_ = false;
  TTrackedEnd TrackedEnd_;
  // What a check in several parts changes for its duration.
  bool SavedCloseDialogAtEnd_ = true;
  bool SavedKeepDictionariesActive_ = false;
  // Word rules get a parser even outside a check: this one over an empty text.
  std::string IdleText_;
  TStringParser IdleParser_;
  // Marked when the component is freed, so a check waiting further up the stack unwinds.
  TEndWatchList Lifetime_;
  // What the candidates of the word being suggested for may begin with.
  TCandidateLetters CandidateLetters_;
  void PrepareCandidateLetters(std::size_t wordLength);
};
