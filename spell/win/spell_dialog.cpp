#include "spell/win/spell_dialog.h"

#include <algorithm>

#include "base/string_list.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/win/spell_form_layout.h"

namespace {

using Cmd = TSpellDialogCommand;

}  // namespace

TSpellDialog::TSpellDialog(TComponent* AOwner) : TForm(AOwner) {
  SetUpSpellForm(*this, "SpellDialog", FormWidth, FormHeight);
  // Each label stands on the line of its field's text, which the field's border sets in.
  NotFoundText = PlaceCaptioned<TLabel>(this, this, "NotFoundText", 8, 8 + FieldTextInset, 63, 13);
  ReplaceWithText = PlaceCaptioned<TLabel>(this, this, "ReplaceWithText", 8, 35 + FieldTextInset, 78, 13);
  SuggestionsText = PlaceCaptioned<TLabel>(this, this, "SuggestionsText", 8, 62 + FieldTextInset, 71, 13);
  NotFoundEdit = PlaceControl<TEdit>(this, this, "NotFoundEdit", 104, 8, 140, 21);
  ReplaceWithEdit = PlaceControl<TEdit>(this, this, "ReplaceWithEdit", 104, 35, 140, 21);
  SuggestionsListbox = PlaceControl<TListBox>(this, this, "SuggestionsListbox", 104, 62, 140, 99);
  IgnoreButton = PlaceCaptioned<TButton>(this, this, "IgnoreButton", 252, 8, 85, 23);
  IgnoreAllButton = PlaceCaptioned<TButton>(this, this, "IgnoreAllButton", 340, 8, 85, 23);
  ChangeButton = PlaceCaptioned<TButton>(this, this, "ChangeButton", 252, 35, 85, 23);
  ChangeAllButton = PlaceCaptioned<TButton>(this, this, "ChangeAllButton", 340, 35, 85, 23);
  AddButton = PlaceCaptioned<TButton>(this, this, "AddButton", 252, 62, 85, 23);
  AutoCorrectButton = PlaceCaptioned<TButton>(this, this, "AutoCorrectButton", 340, 62, 85, 23);
  HelpButton = PlaceCaptioned<TButton>(this, this, "HelpButton", 252, 138, 85, 23);
  UndoButton = PlaceCaptioned<TButton>(this, this, "UndoButton", 8, 111, 85, 23);
  CancelButton = PlaceCaptioned<TButton>(this, this, "CancelButton", 340, 138, 85, 23);
  OptionsButton = PlaceCaptioned<TButton>(this, this, "OptionsButton", 8, 138, 85, 23);
  DialogControl = new TConfigurationDialogCtrl(this);
  DialogControl->SetName("DialogControl");

  NotFoundText->SetFocusControl(NotFoundEdit);
  ReplaceWithText->SetFocusControl(ReplaceWithEdit);
  SuggestionsText->SetFocusControl(SuggestionsListbox);
  NotFoundEdit->SetReadOnly(true);
  NotFoundEdit->SetTabStop(false);
  SuggestionsListbox->SetItemHeight(13);
  CancelButton->Cancel = true;
  // Enter takes the replacement, as users of such a dialog expect.
  ChangeButton->SetDefault(true);
  SetActiveControl(ReplaceWithEdit);

  DialogControl->OnConfigurationAvailable = [this](TObject*) { ConfigurationAvailable(); };
  DialogControl->OnPromptWord = [this](TObject*, const std::string& word, bool repeated) {
    PromptWord(word, repeated);
  };
  ReplaceWithEdit->OnChange = [this](TObject*) { ReplacementChanged(); };
  SuggestionsListbox->OnClick = [this](TObject*) {
    const int index = SuggestionsListbox->ItemIndex();
    if (index >= 0) ReplaceWithEdit->SetText(SuggestionsListbox->Items().Get(index));
  };
  SuggestionsListbox->OnDblClick = [this](TObject*) {
    const int index = SuggestionsListbox->ItemIndex();
    if (index < 0 || ShowingRepeated || !SuggestionsListbox->Enabled()) return;
    ReplaceWithEdit->SetText(SuggestionsListbox->Items().Get(index));
    Command(Cmd::sdcChange);
  };
  const std::pair<TButton*, Cmd> commands[] = {
      {IgnoreButton, Cmd::sdcIgnore}, {IgnoreAllButton, Cmd::sdcIgnoreAll},
      {ChangeButton, Cmd::sdcChange}, {ChangeAllButton, Cmd::sdcChangeAll},
      {AddButton, Cmd::sdcAdd},       {AutoCorrectButton, Cmd::sdcAutoCorrect},
      {HelpButton, Cmd::sdcHelp},     {UndoButton, Cmd::sdcUndo},
      {CancelButton, Cmd::sdcCancel}, {OptionsButton, Cmd::sdcOptions}};
  for (const auto& [button, command] : commands) {
    button->Tag = static_cast<std::intptr_t>(command);
    button->OnClick = [this, command = command](TObject*) { Command(command); };
  }
  // Closing the window by its system menu or title bar cancels the check.
  OnCloseQuery = [this](TObject*, bool&) { DialogControl->Cancel(); };
  // The fields go unusable with the buttons, and the form hands the keyboard to a usable control as it
  // comes back, before they are usable again: the control the user was in takes it back after them.
  OnDeactivate = [this](TObject*) {
    Deactivated = true;
    FocusBeforeDeactivation_ = ActiveControl();
    SetCommandsEnabled(false);
  };
  OnActivate = [this](TObject*) {
    if (!Deactivated) return;
    Deactivated = false;
    SetCommandsEnabled(true);
    if (FocusBeforeDeactivation_ != nullptr && FocusBeforeDeactivation_->CanFocus())
      SetActiveControl(FocusBeforeDeactivation_);
  };
}

void TSpellDialog::Caption(TControl& Control, TSpellText TextId) {
  Control.SetCaption(DialogControl->GetString(TextId));
}

bool TSpellDialog::Usable(TSpellDialogCommand Command) const {
  return DialogControl->CommandsEnabled().Has(Command);
}

bool TSpellDialog::CustomUsable(TSpellDialogCommand Command) const {
  return DialogControl->ActiveCustomDictionary() != nullptr && Usable(Command);
}

void TSpellDialog::ConfigurationAvailable() {
  ShowingRepeated = false;
  Deactivated = false;
  Caption(*this, stSpelling);
  const std::pair<TControl*, TSpellText> captions[] = {{NotFoundText, stNotFound},
                                                       {ReplaceWithText, stReplaceWith},
                                                       {SuggestionsText, stSuggestions},
                                                       {IgnoreButton, stIgnore},
                                                       {IgnoreAllButton, stIgnoreAll},
                                                       {ChangeButton, stChange},
                                                       {ChangeAllButton, stChangeAll},
                                                       {AddButton, stAdd},
                                                       {AutoCorrectButton, stAutoCorrect},
                                                       {HelpButton, stHelp},
                                                       {UndoButton, stUndo},
                                                       {CancelButton, stCancel},
                                                       {OptionsButton, stOptions}};
  for (const auto& [control, id] : captions) Caption(*control, id);
  FitCaptions();
  const TSpellDialogCommands visible = DialogControl->CommandsVisible();
  for (TButton* button : {IgnoreButton, IgnoreAllButton, ChangeButton, ChangeAllButton, AddButton,
                          AutoCorrectButton, HelpButton, UndoButton, CancelButton, OptionsButton})
    button->SetVisible(visible.Has(static_cast<Cmd>(button->Tag)));
  // A command the program switched off is never usable, not even before the first word.
  SetCommandsEnabled(true);
  HelpButton->SetEnabled(Usable(Cmd::sdcHelp));
  CancelButton->SetEnabled(Usable(Cmd::sdcCancel));
  if (!OptionsButton->Visible()) UndoButton->SetTop(OptionsButton->Top());
}

void TSpellDialog::FitCaptions() {
  // The fields follow the longest label and the Undo and Options buttons below the labels; the
  // second column of buttons follows the widest caption of the first.
  // The first label shows either of two texts.
  Caption(*NotFoundText, stRepeatedWord);
  const int repeatedRight = RightmostEdge({NotFoundText});
  Caption(*NotFoundText, stNotFound);
  const int sideWidth = ButtonWidthFor({UndoButton, OptionsButton}, ButtonWidth);
  UndoButton->SetWidth(sideWidth);
  OptionsButton->SetWidth(sideWidth);
  const int leftColumnRight =
      std::max({repeatedRight, RightmostEdge({NotFoundText, ReplaceWithText, SuggestionsText}),
                RightmostEdge({UndoButton, OptionsButton})});
  const int fieldsShift = std::max(leftColumnRight + LabelGap - NotFoundEdit->Left(), 0);
  ShiftRight({NotFoundEdit, ReplaceWithEdit, SuggestionsListbox, IgnoreButton, ChangeButton, AddButton,
              HelpButton, IgnoreAllButton, ChangeAllButton, AutoCorrectButton, CancelButton},
             fieldsShift);
  const int width = ButtonWidthFor({IgnoreButton, IgnoreAllButton, ChangeButton, ChangeAllButton, AddButton,
                                    AutoCorrectButton, HelpButton, CancelButton},
                                   ButtonWidth);
  for (TButton* button : {IgnoreButton, IgnoreAllButton, ChangeButton, ChangeAllButton, AddButton,
                          AutoCorrectButton, HelpButton, CancelButton})
    button->SetWidth(width);
  ShiftRight({IgnoreAllButton, ChangeAllButton, AutoCorrectButton, CancelButton}, width - ButtonWidth);
  SetClientWidth(FormWidth + fieldsShift + 2 * (width - ButtonWidth));
}

void TSpellDialog::SetCommandsEnabled(bool Active) {
  UndoButton->SetEnabled(Active && DialogControl->CanUndo() && Usable(Cmd::sdcUndo));
  OptionsButton->SetEnabled(Active && Usable(Cmd::sdcOptions));
  ReplaceWithEdit->SetEnabled(Active);
  SuggestionsListbox->SetEnabled(Active);
  for (auto [button, command] :
       {std::pair{IgnoreAllButton, Cmd::sdcIgnoreAll}, std::pair{IgnoreButton, Cmd::sdcIgnore},
        std::pair{ChangeAllButton, Cmd::sdcChangeAll}, std::pair{ChangeButton, Cmd::sdcChange}})
    button->SetEnabled(Active && Usable(command));
  AddButton->SetEnabled(Active && CustomUsable(Cmd::sdcAdd));
  AutoCorrectButton->SetEnabled(Active && CustomUsable(Cmd::sdcAutoCorrect));
}

void TSpellDialog::PromptWord(const std::string& Word, bool Repeated) {
  NotFoundEdit->SetText(Word);
  SuggestionsListbox->Clear();
  if (Repeated != ShowingRepeated) {
    ShowingRepeated = Repeated;
    SetCommandsEnabled(!Repeated);
    if (Repeated) {
      OptionsButton->SetEnabled(Usable(Cmd::sdcOptions));
      IgnoreButton->SetEnabled(Usable(Cmd::sdcIgnore));
      ChangeButton->SetEnabled(Usable(Cmd::sdcChange));
    }
    Caption(*NotFoundText, Repeated ? stRepeatedWord : stNotFound);
  }
  UndoButton->SetEnabled(DialogControl->CanUndo() && Usable(Cmd::sdcUndo));
  if (Repeated) {
    // The prompt shows the word twice with a blank between; the replacement is the word once.
    ReplaceWithEdit->SetText(Word.substr(0, Word.size() / 2));
    ReplaceWithEdit->SelectAll();
    return;
  }
  AddButton->SetEnabled(CustomUsable(Cmd::sdcAdd));
  AutoCorrectButton->SetEnabled(CustomUsable(Cmd::sdcAutoCorrect));
  TStringList suggestions;
  DialogControl->GetSuggestions(Word, suggestions);
  // The list holds either the words or, without any, the dialog's own text saying so.
  SuggestionsListbox->SetTextCodePage(suggestions.Count() > 0 ? WordCodePage_ : 0);
  SuggestionsListbox->Items().AddStrings(suggestions);
  SuggestionsListbox->SetEnabled(suggestions.Count() > 0);
  if (suggestions.Count() > 0) {
    ReplaceWithEdit->SetText(suggestions.Get(0));
    // Typing replaces the offered word instead of going in front of it.
    ReplaceWithEdit->SelectAll();
    SuggestionsListbox->SetItemIndex(0);
  } else {
    ReplaceWithEdit->SetText("");
    ReplacementChanged();
    SuggestionsListbox->Items().Add(DialogControl->GetString(stNoSuggestions));
  }
}

void TSpellDialog::SetWordCodePage(int CodePage) {
  WordCodePage_ = CodePage;
  NotFoundEdit->SetTextCodePage(CodePage);
  ReplaceWithEdit->SetTextCodePage(CodePage);
  SuggestionsListbox->SetTextCodePage(CodePage);
}

void TSpellDialog::ReplacementChanged() {
  if (ShowingRepeated) return;
  const bool filled = !ReplaceWithEdit->Text().empty();
  ChangeAllButton->SetEnabled(filled && Usable(Cmd::sdcChangeAll));
  ChangeButton->SetEnabled(filled && Usable(Cmd::sdcChange));
  AutoCorrectButton->SetEnabled(filled && CustomUsable(Cmd::sdcAutoCorrect));
}

void TSpellDialog::Command(TSpellDialogCommand Command) {
  const std::string replacement = ReplaceWithEdit->Text();
  switch (Command) {
    case Cmd::sdcIgnore:
      ShowingRepeated ? DialogControl->IgnoreRepeated() : DialogControl->Ignore();
      break;
    case Cmd::sdcIgnoreAll:
      DialogControl->IgnoreAll();
      break;
    case Cmd::sdcChange:
      ShowingRepeated ? DialogControl->DeleteRepeated() : DialogControl->Change(replacement);
      break;
    case Cmd::sdcChangeAll:
      DialogControl->ChangeAll(replacement);
      break;
    case Cmd::sdcAdd:
      DialogControl->Add();
      break;
    case Cmd::sdcAutoCorrect:
      DialogControl->AutoCorrect(replacement);
      break;
    case Cmd::sdcUndo:
      DialogControl->Undo();
      break;
    case Cmd::sdcCancel:
      DialogControl->Cancel();
      break;
    case Cmd::sdcHelp:
      DialogControl->HelpSpellDialog();
      break;
    case Cmd::sdcOptions:
      DialogControl->ShowConfigDialog();
      // The suggestions follow the options just chosen.
      PromptWord(NotFoundEdit->Text(), ShowingRepeated);
      break;
    default:
      break;
  }
}
