#include "spell/win/custom_dictionary_edit_dialog.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "base/file_name.h"
#include "spell/configuration_dialog_ctrl.h"
#include "spell/custom_dictionary.h"
#include "spell/win/dictionary_code_page.h"
#include "spell/win/spell_form_layout.h"
#include "win/screen.h"

namespace {

using Cmd = TSpellDialogCommand;

// The deselection of a pair is looked at once the list has finished changing its selection.
constexpr std::uint32_t kSettleMs = 5;

bool IsEnter(unsigned short key) {
  return key == VK_RETURN;
}

}  // namespace

TCustomDictionaryEditDialog::TCustomDictionaryEditDialog(TComponent* AOwner) : TForm(AOwner) {
  SetUpSpellForm(*this, "CustomDictionaryEditDialog", 313, 333);
  Position = poOwnerFormCenter;
  PageControl = PlaceControl<TPageControl>(this, this, "PageControl", 0, 0, 313, 297);
  auto sheet = [this](const char* name) {
    auto* page = new TTabSheet(this);
    page->SetName(name);
    page->SetCaption(name);
    page->SetPageControl(PageControl);
    return page;
  };
  AddedWordsSheet = sheet("AddedWordsSheet");
  AddedWordsExplain = PlaceWrapped(this, AddedWordsSheet, "AddedWordsExplain", 8, 8, 289);
  IgnoreEditLabel = PlaceCaptioned<TLabel>(this, AddedWordsSheet, "IgnoreEditLabel", 8, 48, 150, 13);
  IgnoreEdit = PlaceControl<TEdit>(this, AddedWordsSheet, "IgnoreEdit", 8, 64, 209, 21);
  IgnoreList = PlaceControl<TListBox>(this, AddedWordsSheet, "IgnoreList", 8, 91, 209, 170);
  AddIgnoreButton = PlaceCaptioned<TButton>(this, AddedWordsSheet, "AddIgnoreButton", 224, 64, 75, 23);
  DeleteIgnoreButton = PlaceCaptioned<TButton>(this, AddedWordsSheet, "DeleteIgnoreButton", 224, 91, 75, 23);

  AutoCorrectWordsSheet = sheet("AutoCorrectWordsSheet");
  AutoCorrectWordsExplain = PlaceWrapped(this, AutoCorrectWordsSheet, "AutoCorrectWordsExplain", 8, 8, 289);
  ReplaceEditLabel = PlaceCaptioned<TLabel>(this, AutoCorrectWordsSheet, "ReplaceEditLabel", 8, 48, 80, 13);
  WithEditLabel = PlaceCaptioned<TLabel>(this, AutoCorrectWordsSheet, "WithEditLabel", 96, 48, 80, 13);
  ReplaceEdit = PlaceControl<TEdit>(this, AutoCorrectWordsSheet, "ReplaceEdit", 8, 64, 81, 21);
  WithEdit = PlaceControl<TEdit>(this, AutoCorrectWordsSheet, "WithEdit", 96, 64, 121, 21);
  AutoCorrectList = PlaceControl<TListView>(this, AutoCorrectWordsSheet, "AutoCorrectList", 8, 91, 209, 170);
  AddAutoCorrectButton =
      PlaceCaptioned<TButton>(this, AutoCorrectWordsSheet, "AddAutoCorrectButton", 224, 64, 75, 23);
  DeleteAutoCorrectButton =
      PlaceCaptioned<TButton>(this, AutoCorrectWordsSheet, "DeleteAutoCorrectButton", 224, 91, 75, 23);

  ExcludedWordsSheet = sheet("ExcludedWordsSheet");
  ExcludeWordsExplanation = PlaceWrapped(this, ExcludedWordsSheet, "ExcludeWordsExplanation", 8, 8, 289);
  ExcludeEditLabel = PlaceCaptioned<TLabel>(this, ExcludedWordsSheet, "ExcludeEditLabel", 8, 48, 150, 13);
  ExcludeEdit = PlaceControl<TEdit>(this, ExcludedWordsSheet, "ExcludeEdit", 8, 64, 209, 21);
  ExcludeList = PlaceControl<TListBox>(this, ExcludedWordsSheet, "ExcludeList", 8, 91, 209, 170);
  AddExcludeButton = PlaceCaptioned<TButton>(this, ExcludedWordsSheet, "AddExcludeButton", 224, 64, 75, 23);
  DeleteExcludeButton =
      PlaceCaptioned<TButton>(this, ExcludedWordsSheet, "DeleteExcludeButton", 224, 91, 75, 23);

  HelpButton = PlaceCaptioned<TButton>(this, this, "HelpButton", 150, 304, 75, 23);
  OK = PlaceCaptioned<TButton>(this, this, "OK", 231, 304, 75, 23);
  OK->ModalResult = mrOk;
  DialogControl = new TConfigurationDialogCtrl(this);
  DialogControl->SetName("DialogControl");
  Timer = new TTimer(this);
  Timer->SetName("Timer");
  Timer->SetEnabled(false);
  Timer->SetInterval(kSettleMs);

  IgnoreEditLabel->SetFocusControl(IgnoreEdit);
  ReplaceEditLabel->SetFocusControl(ReplaceEdit);
  WithEditLabel->SetFocusControl(WithEdit);
  ExcludeEditLabel->SetFocusControl(ExcludeEdit);
  IgnoreList->SetSorted(true);
  ExcludeList->SetSorted(true);
  AutoCorrectList->SetViewStyle(vsReport);
  AutoCorrectList->SetShowColumnHeaders(false);
  AutoCorrectList->SetReadOnly(true);
  AutoCorrectList->SetRowSelect(true);
  AutoCorrectList->SetSortType(stText);
  AutoCorrectList->SetHideSelection(false);
  AutoCorrectList->AddColumn();
  AutoCorrectList->AddColumn();
  PageControl->SetActivePage(AddedWordsSheet);

  Added_ = {IgnoreEdit,
            IgnoreList,
            AddIgnoreButton,
            DeleteIgnoreButton,
            [](TCustomDictionary& d, const std::string& w) { return d.HasIgnore(w); },
            [](TCustomDictionary& d, const std::string& w) {
              std::string replacement;
              return d.FindAutoCorrect(w, replacement) || d.HasExclude(w);
            },
            [](TCustomDictionary& d, const std::string& w) { return d.AddIgnore(w); },
            [](TCustomDictionary& d, const std::string& w) { return d.RemoveIgnore(w); },
            [](TCustomDictionary& d, int i) { return d.IgnoreWord(i); },
            [](TCustomDictionary& d) { return d.IgnoreCount(); }};
  Excluded_ = {ExcludeEdit,
               ExcludeList,
               AddExcludeButton,
               DeleteExcludeButton,
               [](TCustomDictionary& d, const std::string& w) { return d.HasExclude(w); },
               [](TCustomDictionary& d, const std::string& w) {
                 std::string replacement;
                 return d.FindAutoCorrect(w, replacement) || d.HasIgnore(w);
               },
               [](TCustomDictionary& d, const std::string& w) { return d.AddExclude(w); },
               [](TCustomDictionary& d, const std::string& w) { return d.RemoveExclude(w); },
               [](TCustomDictionary& d, int i) { return d.ExcludeWord(i); },
               [](TCustomDictionary& d) { return d.ExcludeCount(); }};
  BindWordSheet(Added_);
  BindWordSheet(Excluded_);

  ReplaceEdit->OnChange = [this](TObject*) { EvaluatePair(); };
  WithEdit->OnChange = [this](TObject*) { ReplacementChanged(); };
  ReplaceEdit->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (IsEnter(key) && !ReplaceEdit->Text().empty()) WithEdit->SetFocus();
  };
  WithEdit->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (IsEnter(key) && AddAutoCorrectButton->Enabled()) AddPair();
  };
  AutoCorrectList->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
    PairSelected(item, selected);
  };
  AddAutoCorrectButton->OnClick = [this](TObject*) { AddPair(); };
  DeleteAutoCorrectButton->OnClick = [this](TObject*) { DeletePair(); };
  Timer->SetOnTimer([this](TObject*) {
    Timer->SetEnabled(false);
    EvaluatePair();
  });
  HelpButton->OnClick = [this](TObject*) { DialogControl->HelpDictionaryEditDialog(); };
  PageControl->OnChange = [this](TObject*) { SheetShown(PageControl->ActivePage()); };
  OnShow = [this](TObject*) { SheetShown(PageControl->ActivePage()); };
  DialogControl->OnConfigurationAvailable = [this](TObject*) { ConfigurationAvailable(); };
  DialogControl->OnCustomDictionaryAvailable = [this](TObject*) { DictionaryAvailable(); };
}

TCustomDictionary* TCustomDictionaryEditDialog::Dictionary() const {
  return DialogControl->CustomDictionary;
}

void TCustomDictionaryEditDialog::ConfigurationAvailable() {
  const std::pair<TControl*, TSpellText> captions[] = {{AddedWordsSheet, stAddedWordsSheet},
                                                       {AddedWordsExplain, stAddedWordsExplanation},
                                                       {IgnoreEditLabel, stIgnoreWordLabel},
                                                       {AutoCorrectWordsSheet, stAutoCorrectSheet},
                                                       {AutoCorrectWordsExplain, stAutoCorrectExplanation},
                                                       {ReplaceEditLabel, stReplaceLabel},
                                                       {WithEditLabel, stWithLabel},
                                                       {ExcludedWordsSheet, stExcludedWordsSheet},
                                                       {ExcludeWordsExplanation, stExcludedWordsExplanation},
                                                       {ExcludeEditLabel, stExcludeWordLabel},
                                                       {HelpButton, stHelp},
                                                       {OK, stOK},
                                                       {AddIgnoreButton, stAdd},
                                                       {AddAutoCorrectButton, stAdd},
                                                       {AddExcludeButton, stAdd},
                                                       {DeleteIgnoreButton, stDelete},
                                                       {DeleteAutoCorrectButton, stDelete},
                                                       {DeleteExcludeButton, stDelete}};
  for (const auto& [control, id] : captions) control->SetCaption(DialogControl->GetString(id));
}

void TCustomDictionaryEditDialog::DictionaryAvailable() {
  TCustomDictionary* d = Dictionary();
  const bool session = d == DialogControl->SessionDictionary();
  const TSpellDialogCommands visible = DialogControl->CommandsVisible();
  AddedWordsSheet->SetTabVisible(visible.Has(Cmd::sdcAddedEdit));
  AutoCorrectWordsSheet->SetTabVisible(visible.Has(Cmd::sdcAutoCorrectEdit));
  ExcludedWordsSheet->SetTabVisible(DialogControl->UseExcludeWords() && !session &&
                                    visible.Has(Cmd::sdcExcludedEdit));
  if (session) {
    SetCaption(DialogControl->GetString(stSessionDictionaryCaption));
    AddedWordsSheet->SetCaption(DialogControl->GetString(stIgnoreAll));
    AutoCorrectWordsSheet->SetCaption(DialogControl->GetString(stChangeAll));
  } else {
    SetCaption(ExtractFileName(d->FileName()));
  }
  HelpButton->SetVisible(visible.Has(Cmd::sdcHelp));
  HelpButton->SetEnabled(DialogControl->CommandsEnabled().Has(Cmd::sdcHelp));
  if (DialogControl->SpellComponent != nullptr)
    SetWordCodePage(DictionaryCodePage(*DialogControl->SpellComponent));
  FitCaptions();
}

void TCustomDictionaryEditDialog::SetWordCodePage(int CodePage) {
  for (TWinControl* words : std::initializer_list<TWinControl*>{IgnoreEdit, IgnoreList, ReplaceEdit, WithEdit,
                                                                AutoCorrectList, ExcludeEdit, ExcludeList})
    words->SetTextCodePage(CodePage);
}

void TCustomDictionaryEditDialog::FitCaptions() {
  // The form widens until its title and every tab show and every button caption fits.
  const int tabs = std::max(PageControl->TabRowOverflow(), TitleOverflow(*this));
  const int buttons = ButtonWidthFor({AddIgnoreButton, DeleteIgnoreButton, AddAutoCorrectButton,
                                      DeleteAutoCorrectButton, AddExcludeButton, DeleteExcludeButton},
                                     SheetButtonWidth) -
                      SheetButtonWidth;
  const int wider = tabs + buttons;
  if (wider > 0) {
    SetClientWidth(ClientWidth() + wider);
    PageControl->SetWidth(PageControl->Width() + wider);
    ShiftRight({HelpButton, OK}, wider);
    for (TLabel* label : {AddedWordsExplain, AutoCorrectWordsExplain, ExcludeWordsExplanation})
      label->SetWidth(label->Width() + wider);
    // The fields and lists take what the tabs added, the buttons beside them what their captions need.
    for (TControl* control : std::initializer_list<TControl*>{IgnoreEdit, IgnoreList, WithEdit,
                                                              AutoCorrectList, ExcludeEdit, ExcludeList})
      control->SetWidth(control->Width() + tabs);
    for (TButton* button : {AddIgnoreButton, DeleteIgnoreButton, AddAutoCorrectButton,
                            DeleteAutoCorrectButton, AddExcludeButton, DeleteExcludeButton}) {
      button->SetLeft(button->Left() + tabs);
      button->SetWidth(SheetButtonWidth + buttons);
    }
  }
  // Each sheet's fields and list start below its explanation, however many lines that takes; the
  // list keeps its bottom.
  const auto flow = [](TLabel* explanation, std::initializer_list<TControl*> rows, TControl* list) {
    const int bottom = list->Top() + list->Height();
    const int moved = PushBelow(*explanation, rows, ExplanationGap);
    list->SetBounds(list->Left(), list->Top() + moved, list->Width(), bottom - list->Top() - moved);
  };
  flow(AddedWordsExplain, {IgnoreEditLabel, IgnoreEdit, AddIgnoreButton, DeleteIgnoreButton}, IgnoreList);
  flow(
      AutoCorrectWordsExplain,
      {ReplaceEditLabel, WithEditLabel, ReplaceEdit, WithEdit, AddAutoCorrectButton, DeleteAutoCorrectButton},
      AutoCorrectList);
  flow(ExcludeWordsExplanation, {ExcludeEditLabel, ExcludeEdit, AddExcludeButton, DeleteExcludeButton},
       ExcludeList);
}

void TCustomDictionaryEditDialog::SheetShown(TTabSheet* Sheet) {
  if (Sheet == AddedWordsSheet) {
    // The first sheet shows first: without a dictionary there is nothing to edit.
    if (Dictionary() == nullptr) {
      SetModalResult(mrCancel);
      return;
    }
    if (IgnoreList->Items().Count() == 0) FillWordSheet(Added_);
  } else if (Sheet == ExcludedWordsSheet) {
    if (Dictionary() != nullptr && ExcludeList->Items().Count() == 0) FillWordSheet(Excluded_);
  } else if (Sheet == AutoCorrectWordsSheet) {
    if (Dictionary() != nullptr && AutoCorrectList->ItemCount() == 0) FillPairs();
  }
}

// ---- Added and excluded words -------------------------------------------------------------------

void TCustomDictionaryEditDialog::BindWordSheet(TWordSheet& Sheet) {
  Sheet.Edit->OnChange = [this, &Sheet](TObject*) { EvaluateWord(Sheet); };
  Sheet.Edit->OnKeyDown = [this, &Sheet](TObject*, unsigned short& key, TShiftState) {
    if (IsEnter(key) && Sheet.AddButton->Enabled()) AddWord(Sheet);
  };
  Sheet.List->OnClick = [this, &Sheet](TObject*) { WordListClicked(Sheet); };
  Sheet.AddButton->OnClick = [this, &Sheet](TObject*) { AddWord(Sheet); };
  Sheet.DeleteButton->OnClick = [this, &Sheet](TObject*) { DeleteWord(Sheet); };
}

void TCustomDictionaryEditDialog::FillWordSheet(TWordSheet& Sheet) {
  TScreenCursorScope hourglass;
  Sheet.AddButton->SetEnabled(false);
  Sheet.DeleteButton->SetEnabled(false);
  TCustomDictionary& d = *Dictionary();
  const int count = Sheet.Count(d);
  for (int i = 0; i < count; ++i) Sheet.List->Items().Add(Sheet.Word(d, i));
}

void TCustomDictionaryEditDialog::EvaluateWord(TWordSheet& Sheet) {
  TCustomDictionary* d = Dictionary();
  if (d == nullptr) return;
  const std::string word = Sheet.Edit->Text();
  if (Sheet.Has(*d, word)) {
    Sheet.AddButton->SetEnabled(false);
    Sheet.List->SetItemIndex(Sheet.List->Items().IndexOf(word));
    Sheet.DeleteButton->SetEnabled(Sheet.List->ItemIndex() >= 0);
    return;
  }
  Sheet.List->SetItemIndex(-1);
  Sheet.DeleteButton->SetEnabled(false);
  Sheet.AddButton->SetEnabled(!word.empty() && !Sheet.HeldOtherwise(*d, word));
}

void TCustomDictionaryEditDialog::WordListClicked(TWordSheet& Sheet) {
  const int index = Sheet.List->ItemIndex();
  if (index >= 0) {
    Sheet.Edit->SetText(Sheet.List->Items().Get(index));
  } else {
    EvaluateWord(Sheet);
  }
}

void TCustomDictionaryEditDialog::AddWord(TWordSheet& Sheet) {
  TCustomDictionary* d = Dictionary();
  const std::string word = Sheet.Edit->Text();
  if (d == nullptr || !Sheet.Add(*d, word)) return;
  Sheet.List->Items().Add(word);
  EvaluateWord(Sheet);
}

void TCustomDictionaryEditDialog::DeleteWord(TWordSheet& Sheet) {
  TCustomDictionary* d = Dictionary();
  const int index = Sheet.List->ItemIndex();
  if (d == nullptr || index < 0 || !Sheet.Remove(*d, Sheet.Edit->Text())) return;
  Sheet.List->Items().Delete(index);
  const int count = Sheet.List->Items().Count();
  Sheet.List->SetItemIndex(index < count ? index : count - 1);
  WordListClicked(Sheet);
}

// ---- Auto-correct pairs --------------------------------------------------------------------------

void TCustomDictionaryEditDialog::FillPairs() {
  TScreenCursorScope hourglass;
  AddAutoCorrectButton->SetEnabled(false);
  DeleteAutoCorrectButton->SetEnabled(false);
  TCustomDictionary& d = *Dictionary();
  AutoCorrectList->BeginUpdate();
  AutoCorrectList->Column(0).SetWidth(WithEdit->Left() - ReplaceEdit->Left());
  const int count = d.AutoCorrectCount();
  for (int i = 0; i < count; ++i) {
    std::string replacement, word;
    d.AutoCorrectPair(i, replacement, word);
    TListItem* item = AutoCorrectList->AddItem();
    item->SetCaption(word);
    item->SubItems().Add(replacement);
  }
  AutoCorrectList->EndUpdate();
  SizePairColumns();
}

void TCustomDictionaryEditDialog::SizePairColumns() {
  AutoCorrectList->Column(1).SetWidth(AutoCorrectList->ClientWidth() - AutoCorrectList->Column(0).Width());
}

TListItem* TCustomDictionaryEditDialog::FindPairItem(const std::string& Word) {
  for (int i = 0; i < AutoCorrectList->ItemCount(); ++i) {
    TListItem* item = AutoCorrectList->Item(i);
    if (AnsiSameText(item->Caption(), Word)) return item;
  }
  return nullptr;
}

void TCustomDictionaryEditDialog::EvaluatePair() {
  TCustomDictionary* d = Dictionary();
  if (d == nullptr) return;
  const std::string word = ReplaceEdit->Text();
  std::string replacement;
  if (d->FindAutoCorrect(word, replacement)) {
    AddAutoCorrectButton->SetEnabled(false);
    if (TListItem* item = FindPairItem(word)) {
      item->SetFocused(true);
      item->SetSelected(true);
    }
    DeleteAutoCorrectButton->SetEnabled(AutoCorrectList->ItemFocused() != nullptr);
    return;
  }
  if (TListItem* focused = AutoCorrectList->ItemFocused()) focused->SetFocused(false);
  while (TListItem* selected = AutoCorrectList->Selected()) selected->SetSelected(false);
  DeleteAutoCorrectButton->SetEnabled(false);
  AddAutoCorrectButton->SetEnabled(!d->HasIgnore(word) && !d->HasExclude(word) && !word.empty() &&
                                   !WithEdit->Text().empty());
}

void TCustomDictionaryEditDialog::ReplacementChanged() {
  TCustomDictionary* d = Dictionary();
  TListItem* focused = AutoCorrectList->ItemFocused();
  if (d == nullptr) return;
  if (focused == nullptr) {
    EvaluatePair();
    return;
  }
  const std::string word = ReplaceEdit->Text(), with = WithEdit->Text();
  std::string old;
  if (!d->FindAutoCorrect(word, old) || old == with) return;
  // An empty replacement would either be refused, losing the pair, or stored as a pair that
  // deletes the word: the pair keeps its last replacement until a new one is typed.
  if (with.empty()) return;
  d->RemoveAutoCorrect(word);
  if (!d->AddAutoCorrect(word, with)) {
    d->AddAutoCorrect(word, old);
    return;
  }
  focused->SubItems().Put(0, with);
}

void TCustomDictionaryEditDialog::PairSelected(TListItem* Item, bool Selected) {
  if (Item == nullptr) return;
  if (Selected) {
    ReplaceEdit->SetText(Item->Caption());
    WithEdit->SetText(Item->SubItems().Get(0));
  } else if (Item->Focused()) {
    Timer->SetEnabled(true);
  }
}

void TCustomDictionaryEditDialog::AddPair() {
  TCustomDictionary* d = Dictionary();
  const std::string word = ReplaceEdit->Text(), with = WithEdit->Text();
  if (d == nullptr || with.empty() || !d->AddAutoCorrect(word, with)) return;
  TListItem* item = AutoCorrectList->AddItem();
  item->SetCaption(word);
  item->SubItems().Add(with);
  item->SetFocused(true);
  EvaluatePair();
  SizePairColumns();
}

void TCustomDictionaryEditDialog::DeletePair() {
  TCustomDictionary* d = Dictionary();
  TListItem* focused = AutoCorrectList->ItemFocused();
  if (d == nullptr || focused == nullptr || !d->RemoveAutoCorrect(ReplaceEdit->Text())) return;
  const int index = focused->Index();
  AutoCorrectList->DeleteItem(index);
  const int count = AutoCorrectList->ItemCount();
  if (count > 0) {
    TListItem* next = AutoCorrectList->Item(index < count ? index : count - 1);
    next->SetFocused(true);
    next->SetSelected(true);
  }
  SizePairColumns();
}
