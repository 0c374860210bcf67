#include "reference/thesaurus3_base.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/scoped_value.h"
#include "common/path_macros.h"

namespace {

// Puts the file's loaded state back to what it was before a look-up, however the look-up ends.
class TLoadedStateGuard {
 public:
  explicit TLoadedStateGuard(TThesaurusFile& file) : File_(file), WasLoaded_(file.IsLoaded()) {}
  ~TLoadedStateGuard() { File_.SetLoaded(WasLoaded_); }
  TLoadedStateGuard(const TLoadedStateGuard&) = delete;
  TLoadedStateGuard& operator=(const TLoadedStateGuard&) = delete;

 private:
  TThesaurusFile& File_;
  bool WasLoaded_;
};

}  // namespace

TThesaurus3Base::TThesaurus3Base(TComponent* owner)
    : TComponent(owner), Filename_(DefaultFilename), ParsingEngine_(std::make_unique<TMainParsingEngine>()) {}

TThesaurus3Base::~TThesaurus3Base() = default;

void TThesaurus3Base::SetFilename(const std::string& value) {
  Filename_ = value;
  if (!(ComponentState & csDesigning)) File_.SetFileName(ExpandMacros(value));
}

void TThesaurus3Base::ReplaceParsingEngine(std::unique_ptr<TParsingEngine> engine) {
  if (engine) ParsingEngine_ = std::move(engine);
}

void TThesaurus3Base::LookupAndPrompt(const std::string& Word, std::string& Replacement) {
  if (LookupRunning_) return;
  // Restored in reverse order whatever happens: the cursor, the file's loaded state, the flag.
  const TScopedValue<bool> running(LookupRunning_, true);
  const TLoadedStateGuard loadedState(File_);
  SavedCursor_ = BeginHourglass();
  struct TCursorGuard {
    TThesaurus3Base& Self;
    ~TCursorGuard() { Self.RestoreCursor(Self.SavedCursor_); }
  } cursor{*this};

  File_.Lookup(Word);
  if (!File_.IsLoaded()) return;

  if (OnCreateThesaurusDialog)
    OnCreateThesaurusDialog(this, DialogForm, true);
  else
    CreateDialog();
  struct TDialogGuard {
    TThesaurus3Base& Self;
    ~TDialogGuard() { Self.DisposeDialog(); }
  } dialog{*this};

  ResultWord.clear();
  if (DialogForm) {
    DialogForm->SetHelp(HelpFile, HelpCtxThesaurusDialog);
    SavedShowHandler_ = DialogForm->ShowHandler();
    DialogForm->ShowHandler() = [this](TObject* Sender) { DialogShown(Sender); };
    DialogCtrl_ = BindDialogCtrl(*DialogForm);
    PositionDialog();
    DialogForm->ShowModal();
  } else {
    PromptLookup();
  }
  Replacement = ResultWord;
}

void TThesaurus3Base::DisposeDialog() {
  DialogCtrl_ = nullptr;
  TThesaurusDialogForm* form = std::exchange(DialogForm, nullptr);
  if (!form) return;
  form->ShowHandler() = std::move(SavedShowHandler_);
  SavedShowHandler_ = nullptr;
  if (OnCreateThesaurusDialog)
    OnCreateThesaurusDialog(this, form, false);
  else
    form->Release();
}

TThesaurusDialogBinding* TThesaurus3Base::BindDialogCtrl(TThesaurusDialogForm& Form) {
  const TComponent& form = Form.FormComponent();
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* ctrl = dynamic_cast<TThesaurusDialogBinding*>(form.Components(i))) {
      ctrl->Bind(*this);
      return ctrl;
    }
  }
  return nullptr;
}

void TThesaurus3Base::PositionDialog() {
  if (!DialogForm) return;
  if (DialogPosition_.Left == -1 && DialogPosition_.Top == -1)
    DialogForm->CenterOnOwner();
  else
    DialogForm->PlaceNearRect(DialogPosition_);
}

void TThesaurus3Base::DialogShown(TObject* Sender) {
  PromptLookup();
  if (SavedShowHandler_) SavedShowHandler_(Sender);
  RestoreCursor(SavedCursor_);
}

void TThesaurus3Base::PromptLookup() {
  auto& contexts = File_.ContextList;
  if (SortedLists)
    std::stable_sort(contexts.begin(), contexts.end(), [](const auto& a, const auto& b) {
      return AnsiCompareStr(a->HeadWord, b->HeadWord) < 0;
    });
  if (OnPromptLookup) OnPromptLookup(this, File_.QueryWord, contexts);
  if (DialogCtrl_) DialogCtrl_->PromptLookup(File_.QueryWord, contexts);
}

bool TThesaurus3Base::LookupParser(TControlParser* Parser) {
  if (!Parser) return false;
  ParsingEngine_->StartParsing(Parser, TParsingEngine::pmFromSelection);
  std::string word;
  ParsingEngine_->NextWord(word);
  if (word.empty()) return false;
  Parser->SelectBack(static_cast<std::int32_t>(word.size()));
  DialogPosition_ = TScreenRect{};
  Parser->SelectionScreenRect(DialogPosition_);
  std::string replacement;
  LookupAndPrompt(word, replacement);
  if (!replacement.empty()) {
    if (OnBeforeChange) OnBeforeChange(this);
    Parser->ReplaceSelection(replacement, TControlParser::raChange);
  }
  return true;
}

void TThesaurus3Base::LookupWord(const std::string& Word, std::string& Replacement) {
  DialogPosition_ = NoScreenRect;
  LookupAndPrompt(Word, Replacement);
}

void TThesaurus3Base::GetString(TThesaurusLanguageString Id, std::string& Text) {
  Text = ThesaurusUIText(Id, UILanguage);
  if (OnGetString) OnGetString(this, Id, Text);
  if (Id == tsCaption) Text = ReplaceFirst(ThesaurusNamePlaceholder, File_.ThesaurusName, Text);
}

void TThesaurus3Base::SelectContext(int Index) {
  auto& contexts = File_.ContextList;
  if (Index < 0 || static_cast<std::size_t>(Index) >= contexts.size()) return;
  TThesaurusEntry& context = *contexts[static_cast<std::size_t>(Index)];
  auto& lists = context.WordLists;
  TStringList* shown = nullptr;
  if (context.KindNumber == 0) {
    // A general context shows the list that holds its head word, else its longest list.
    const std::string head = AnsiLowerCase(context.HeadWord);
    const auto holding =
        std::find_if(lists.begin(), lists.end(), [&](const TStringList& l) { return l.IndexOf(head) >= 0; });
    shown = holding != lists.end()
                ? &*holding
                : &*std::max_element(lists.begin(), lists.end(),
                                     [](const auto& a, const auto& b) { return a.Count() < b.Count(); });
  } else if (context.KindNumber > 0 && static_cast<std::size_t>(context.KindNumber) <= lists.size()) {
    shown = &lists[static_cast<std::size_t>(context.KindNumber) - 1];
  } else {
    return;
  }
  if (SortedLists) shown->Sort();
  if (OnPromptContext) OnPromptContext(this, *shown);
  if (DialogCtrl_) DialogCtrl_->PromptContext(*shown);
}

void TThesaurus3Base::LookupInDialog(const std::string& Word) {
  File_.Lookup(Word);
  PromptLookup();
}

void TThesaurus3Base::ReplaceWith(const std::string& Word) {
  ResultWord = Word;
  if (DialogForm) DialogForm->CloseModal(true);
}

void TThesaurus3Base::DoubleClickWord(const std::string& Word) {
  switch (DoubleClickAction) {
    case TDialogDoubleClickAction::dcaLookup:
      LookupInDialog(Word);
      break;
    case TDialogDoubleClickAction::dcaReplace:
      ReplaceWith(Word);
      break;
    case TDialogDoubleClickAction::dcaNone:
      break;
  }
}

void TThesaurus3Base::CloseDialog() {
  if (DialogForm) DialogForm->CloseModal(false);
}
