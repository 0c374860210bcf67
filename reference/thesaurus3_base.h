#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/component.h"
#include "base/strings.h"
#include "common/control_parser.h"
#include "common/enum_set.h"
#include "common/language_type.h"
#include "common/parsing_engine.h"
#include "reference/thesaurus_dialog_form.h"
#include "reference/thesaurus_file.h"
#include "reference/thesaurus_ui_text.h"

// The Windows headers turn CreateDialog into a macro; the component's operation of that name keeps
// its name wherever this header is read after them.
#ifdef CreateDialog
#undef CreateDialog
#endif

enum class TDialogDoubleClickAction : std::uint8_t { dcaNone, dcaReplace, dcaLookup };

enum class TThesaurusDialogCommand : std::uint8_t {
  tdcLookedUp,
  tdcPrevious,
  tdcLookup,
  tdcReplace,
  tdcClose
};
using TThesaurusDialogCommands = TEnumSet<TThesaurusDialogCommand, std::uint8_t>;
constexpr TThesaurusDialogCommands AllThesaurusDialogCommands{
    TThesaurusDialogCommand::tdcLookedUp, TThesaurusDialogCommand::tdcPrevious,
    TThesaurusDialogCommand::tdcLookup, TThesaurusDialogCommand::tdcReplace,
    TThesaurusDialogCommand::tdcClose};

// The non-visual thesaurus component. Given a word, or the word at the caret of any text a control
// parser reaches, it looks the word up in the thesaurus file, shows the thesaurus dialog modally and
// hands back the word the user chose; over a parser it also replaces the word in the text. The file
// is loaded only for the time of a look-up (unless it was loaded before).
//
// Without a dialog (none created and none handed over by OnCreateThesaurusDialog) a look-up only
// fires its events, and whatever a handler passes to ReplaceWith becomes the replacement.
class TThesaurus3Base : public TComponent, public TThesaurusLanguageTarget {
 public:
  static constexpr std::string_view DefaultFilename = "%AppDir%\\Calvent.adt";
  static constexpr std::string_view VersionText = "3.00.00";

  using TPromptLookupEvent =
      std::function<void(TObject* Sender, const std::string& Word, const TThesaurusContextList& ContextList)>;
  using TPromptContextEvent = std::function<void(TObject* Sender, const TStrings& Words)>;
  using TCustomThesaurusDialogEvent =
      std::function<void(TObject* Sender, TThesaurusDialogForm*& ThesaurusForm, bool Create)>;
  using TThesaurusGetStringEvent =
      std::function<void(TObject* Sender, TThesaurusLanguageString LanguageString, std::string& Text)>;

  explicit TThesaurus3Base(TComponent* owner = nullptr);
  ~TThesaurus3Base() override;

  const std::string& Filename() const { return Filename_; }
  virtual void SetFilename(const std::string& value);
  // Takes ownership of the engine; nullptr is ignored.
  virtual void ReplaceParsingEngine(std::unique_ptr<TParsingEngine> engine);
  TParsingEngine& ParsingEngine() const { return *ParsingEngine_; }
  TThesaurusFile& ThesaurusFile() { return File_; }

  std::string Version() const { return std::string(VersionText); }
  void SetUILanguage(TThesaurusLanguageType language) override { UILanguage = language; }

  // Looks up the word at the parser's selection or caret and, when the user chooses a replacement,
  // writes it over that word. False without a parser or without a word there.
  virtual bool LookupParser(TControlParser* Parser);
  // Looks up a word (also an empty one) with the dialog centred on its owner.
  virtual void LookupWord(const std::string& Word, std::string& Replacement);

  // Used by the dialog while it is open.
  // A text of the dialog in the UILanguage column, as OnGetString leaves it; the caption's first
  // "%name%" becomes the thesaurus file's name.
  virtual void GetString(TThesaurusLanguageString Id, std::string& Text);
  virtual void SelectContext(int Index);
  virtual void LookupInDialog(const std::string& Word);
  virtual void ReplaceWith(const std::string& Word);
  virtual void DoubleClickWord(const std::string& Word);
  virtual void CloseDialog();

  bool SortedLists = false;
  TDialogDoubleClickAction DoubleClickAction = TDialogDoubleClickAction::dcaLookup;
  TThesaurusLanguageType UILanguage = TThesaurusLanguageType::ltEnglish;
  TThesaurusDialogCommands CommandsEnabled = AllThesaurusDialogCommands;
  TThesaurusDialogCommands CommandsVisible = AllThesaurusDialogCommands;
  std::string HelpFile;
  std::int32_t HelpCtxThesaurusDialog = 0;

  TCustomThesaurusDialogEvent OnCreateThesaurusDialog;
  TPromptLookupEvent OnPromptLookup;
  TPromptContextEvent OnPromptContext;
  std::function<void(TObject* Sender)> OnBeforeChange;
  TThesaurusGetStringEvent OnGetString;

  // The word chosen in the last dialog; empty when it was closed without a replacement.
  std::string ResultWord;

 protected:
  virtual void PositionDialog();
  virtual void LookupAndPrompt(const std::string& Word, std::string& Replacement);
  virtual TThesaurusDialogBinding* BindDialogCtrl(TThesaurusDialogForm& Form);
  virtual void PromptLookup();
  virtual void DialogShown(TObject* Sender);
  // Sets DialogForm to a new dialog; the base has none.
  virtual void CreateDialog() {}
  // The hourglass shown while a look-up runs, until the dialog is on screen. The base has no screen
  // cursor; the Windows component shows the system's. BeginHourglass answers the cursor to restore.
  virtual std::int32_t BeginHourglass() { return 0; }
  virtual void RestoreCursor(std::int32_t /*Saved*/) {}

  TThesaurusDialogForm* DialogForm = nullptr;

 private:
  void DisposeDialog();

  std::string Filename_;
  std::unique_ptr<TParsingEngine> ParsingEngine_;
  TThesaurusFile File_;
  bool LookupRunning_ = false;
  TScreenRect DialogPosition_ = NoScreenRect;
  TThesaurusDialogBinding* DialogCtrl_ = nullptr;
  std::int32_t SavedCursor_ = 0;
  std::function<void(TObject*)> SavedShowHandler_;
};
