#include "reference/win/thes_dialog.h"

#include <algorithm>

#include "base/ansi_string.h"
#include "common/win/caption_fit.h"
#include "common/win/form_placement.h"
#include "reference/thesaurus_kind_text.h"
#include "win/control_placement.h"

namespace {

using enum TThesaurusDialogCommand;

// Room the list columns leave for the list's border and its vertical scroll bar.
constexpr int ColumnMargin = 4;

// Holds a list view's drawing off while it is refilled.
class TListUpdate {
 public:
  explicit TListUpdate(TListView& list) : List_(list) { List_.BeginUpdate(); }
  ~TListUpdate() { List_.EndUpdate(); }
  TListUpdate(const TListUpdate&) = delete;
  TListUpdate& operator=(const TListUpdate&) = delete;

 private:
  TListView& List_;
};

TLabel* PlaceLabel(TWinControl* parent, int left, int top, TWinControl* focusControl) {
  auto* label = new TLabel(parent);
  label->SetParent(parent);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetFocusControl(focusControl);
  return label;
}

TListView* PlaceReportList(TWinControl* parent, int left, int top, int width, int height, int columns) {
  auto* list = Place(parent, new TListView(parent), left, top, width, height);
  list->SetViewStyle(vsReport);
  list->SetShowColumnHeaders(false);
  list->SetRowSelect(true);
  list->SetReadOnly(true);
  list->SetHideSelection(false);
  list->SetAnchors(akLeft | akTop | akBottom);
  for (int i = 0; i < columns; ++i) list->AddColumn();
  return list;
}

TButton* PlaceButton(TWinControl* parent, int left, int top) {
  auto* button = Place(parent, new TButton(parent), left, top, TThesDialog::ButtonWidth, 23);
  button->SetAnchors(akLeft | akBottom);
  return button;
}

int VerticalScrollBarWidth() {
  return GetSystemMetrics(SM_CXVSCROLL);
}

}  // namespace

TThesDialog::TThesDialog(TComponent* owner) : TForm(owner) {
  SetBorderIcons(biSystemMenu | biHelp);
  SetClientSize(DesignClientWidth, DesignClientHeight);
  Constraints = {FixedWidth, MinHeight, FixedWidth, MaxHeight};
  CreateControls();
  BindHandlers();
  SetActiveControl(WordList);
}

void TThesDialog::CreateControls() {
  LookupCombo = Place(this, new TComboBox(this), 8, 24, 161, 21);
  LookupCombo->SetStyle(csDropDownList);
  LookedUpLabel = PlaceLabel(this, 8, 8, LookupCombo);
  ContextLV = PlaceReportList(this, 8, 72, 161, 105, 2);
  ContextsLabel = PlaceLabel(this, 8, 56, ContextLV);
  ReplaceEdit = Place(this, new TEdit(this), 184, 24, 169, 21);
  ReplaceWithLabel = PlaceLabel(this, 184, 8, ReplaceEdit);
  WordList = PlaceReportList(this, 192, 48, 162, 129, 1);
  PreviousButton = PlaceButton(this, 8, 184);
  LookupButton = PlaceButton(this, DesignLookupLeft, 184);
  ReplaceButton = PlaceButton(this, DesignReplaceLeft, 184);
  CloseButton = PlaceButton(this, 278, 184);
  CloseButton->Cancel = true;
  PreviousButton->SetEnabled(false);
  LookupButton->SetEnabled(false);
  ReplaceButton->SetEnabled(false);

  LookupCombo->SetTabOrder(0);
  ContextLV->SetTabOrder(1);
  ReplaceEdit->SetTabOrder(2);
  WordList->SetTabOrder(3);
  PreviousButton->SetTabOrder(4);
  ReplaceButton->SetTabOrder(5);
  CloseButton->SetTabOrder(6);
  LookupButton->SetTabOrder(7);

  DialogControl = new TThesaurusDialogCtrl(this);
  Timer = new TTimer(this);
  Timer->SetEnabled(false);
  Timer->SetInterval(ScrollDelayMs);
}

void TThesDialog::BindHandlers() {
  DialogControl->OnActivate = [this](TObject* Sender) { DialogControlActivate(Sender); };
  DialogControl->OnPromptLookup = [this](TObject* Sender, const std::string& Word,
                                         const TThesaurusContextList& Contexts) {
    DialogControlPromptLookup(Sender, Word, Contexts);
  };
  DialogControl->OnPromptContext = [this](TObject* Sender, const TStrings& Words) {
    DialogControlPromptContext(Sender, Words);
  };
  ContextLV->OnChange = [this](TObject* Sender, TListItem* Item, TItemChange Change) {
    ContextLVChange(Sender, Item, Change);
  };
  WordList->OnChange = [this](TObject* Sender, TListItem* Item, TItemChange Change) {
    WordListChange(Sender, Item, Change);
  };
  WordList->OnDblClick = [this](TObject* Sender) { WordListDblClick(Sender); };
  ReplaceEdit->OnChange = [this](TObject* Sender) { ReplaceEditChange(Sender); };
  LookupCombo->OnChange = [this](TObject* Sender) { LookupComboChange(Sender); };
  LookupButton->OnClick = [this](TObject* Sender) { LookupButtonClick(Sender); };
  PreviousButton->OnClick = [this](TObject* Sender) { PreviousButtonClick(Sender); };
  ReplaceButton->OnClick = [this](TObject* Sender) { ReplaceButtonClick(Sender); };
  CloseButton->OnClick = [this](TObject* Sender) { CloseButtonClick(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  Timer->SetOnTimer([this](TObject* Sender) { TimerTimer(Sender); });
}

// ---- the dialog as the component drives it ----

void TThesDialog::SetHelp(const std::string& File, std::int32_t Context) {
  HelpFile = File;
  HelpContext = Context;
}

void TThesDialog::CenterOnOwner() {
  Position = poOwnerFormCenter;
}

void TThesDialog::PlaceNearRect(const TScreenRect& R) {
  Position = poDesigned;
  PlaceFormNearRect(Handle(), R, true, true);
}

void TThesDialog::ShowModal() {
  TForm::ShowModal();
}

void TThesDialog::CloseModal(bool Ok) {
  SetModalResult(Ok ? mrOk : mrCancel);
}

// ---- the controller's events ----

void TThesDialog::DialogControlActivate(TObject*) {
  std::string text;
  const auto textOf = [&](TThesaurusLanguageString id) -> const std::string& {
    DialogControl->GetString(id, text);
    return text;
  };
  SetCaption(textOf(tsCaption));
  LookedUpLabel->SetCaption(textOf(tsLookedUp));
  ContextsLabel->SetCaption(textOf(tsContexts));
  ReplaceWithLabel->SetCaption(textOf(tsReplaceWith));
  PreviousButton->SetCaption(textOf(tsPrevious));
  LookupButton->SetCaption(textOf(tsLookup));
  ReplaceButton->SetCaption(textOf(tsReplace));
  CloseButton->SetCaption(textOf(tsClose));
  FitButtons();

  CloseButton->SetEnabled(CommandEnabled(tdcClose));
  LookedUpLabel->SetEnabled(CommandEnabled(tdcLookedUp));
  LookupCombo->SetEnabled(CommandEnabled(tdcLookedUp));
  if (!CommandVisible(tdcLookedUp)) {
    LookedUpLabel->SetVisible(false);
    LookupCombo->SetVisible(false);
    const int rise = ContextsLabel->Top() - LookedUpLabel->Top();
    ContextsLabel->SetTop(ContextsLabel->Top() - rise);
    ContextLV->SetBounds(ContextLV->Left(), ContextLV->Top() - rise, ContextLV->Width(),
                         ContextLV->Height() + rise);
  }
  PreviousButton->SetVisible(CommandVisible(tdcPrevious));
  LookupButton->SetVisible(CommandVisible(tdcLookup));
  ReplaceButton->SetVisible(CommandVisible(tdcReplace));
  CloseButton->SetVisible(CommandVisible(tdcClose));
}

void TThesDialog::FitButtons() {
  // A pair of buttons whose caption needs more room takes it from the gap between the two halves of
  // the form, the left pair growing rightwards, the right pair leftwards. When the two pairs would
  // then come closer than the least gap, the form widens by the difference and its right half moves
  // right with it; a language that needs no more room gives the form back its design width.
  const int left = ButtonWidthFor({PreviousButton, LookupButton}, ButtonWidth);
  const int right = ButtonWidthFor({ReplaceButton, CloseButton}, ButtonWidth);
  const int widened = ClientWidth() - DesignClientWidth;
  const int designRightEdge = CloseButton->Left() + CloseButton->Width() - widened;
  const int lookupLeft = std::max(DesignLookupLeft, PreviousButton->Left() + left + ButtonGap);
  const int replaceLeft = std::min(DesignReplaceLeft, designRightEdge - 2 * right - ButtonGap);
  const int widening = std::max(0, lookupLeft + left + ButtonGap - replaceLeft);
  if (widening != widened) {
    Constraints = {FixedWidth + widening, MinHeight, FixedWidth + widening, MaxHeight};
    SetClientWidth(DesignClientWidth + widening);
    for (TControl* control : {static_cast<TControl*>(ReplaceWithLabel), static_cast<TControl*>(ReplaceEdit),
                              static_cast<TControl*>(WordList), static_cast<TControl*>(ReplaceButton),
                              static_cast<TControl*>(CloseButton)})
      control->SetLeft(control->Left() + widening - widened);
  }
  PreviousButton->SetWidth(left);
  LookupButton->SetBounds(lookupLeft, LookupButton->Top(), left, LookupButton->Height());
  const int rightEdge = designRightEdge + widening;
  CloseButton->SetBounds(rightEdge - right, CloseButton->Top(), right, CloseButton->Height());
  ReplaceButton->SetBounds(replaceLeft + widening, ReplaceButton->Top(), right, ReplaceButton->Height());
}

void TThesDialog::DialogControlPromptLookup(TObject*, const std::string& Word,
                                            const TThesaurusContextList& Contexts) {
  TStrings& history = LookupCombo->Items();
  for (int i = history.Count() - 1; i >= 0; --i)
    if (AnsiSameText(history.Get(i), Word)) history.Delete(i);
  if (!Word.empty()) {
    history.Insert(0, Word);
    LookupCombo->SetItemIndex(0);
  } else {
    LookupCombo->SetItemIndex(-1);
  }

  {
    const TThesaurus3Base* bound = DialogControl->BoundThesaurus();
    const TThesaurusLanguageType language =
        bound != nullptr ? bound->UILanguage : TThesaurusLanguageType::ltEnglish;
    TListUpdate update(*ContextLV);
    ContextLV->ClearItems();
    for (const auto& context : Contexts) {
      TListItem* item = ContextLV->AddItem();
      item->SetCaption(context->HeadWord);
      item->SubItems().Add(ThesaurusKindText(*context, language));
    }
    // The head words take the room the part of speech leaves, or, when one needs more, the room it
    // needs: the list then scrolls sideways rather than cut it.
    ContextLV->Column(1).SetWidth(LVSCW_AUTOSIZE);
    ContextLV->Column(0).SetWidth(LVSCW_AUTOSIZE);
    const int headWords = ContextLV->Column(0).Width();
    ContextLV->Column(0).SetWidth(std::max(headWords, ContextLV->ClientWidth() - VerticalScrollBarWidth() -
                                                          ColumnMargin - ContextLV->Column(1).Width()));
  }

  ContextLV->SetEnabled(ContextLV->ItemCount() > 0);
  if (ContextLV->Enabled()) {
    ContextLV->Item(0)->SetSelected(true);
  } else {
    std::string notFound;
    DialogControl->GetString(tsNotFound, notFound);
    ContextLV->AddItem()->SetCaption(notFound);
    WordList->ClearItems();
  }
  PreviousButton->SetEnabled(history.Count() >= 2 && CommandEnabled(tdcPrevious));
}

void TThesDialog::DialogControlPromptContext(TObject*, const TStrings& Words) {
  {
    TListUpdate update(*WordList);
    WordList->ClearItems();
    for (int i = 0; i < Words.Count(); ++i) WordList->AddItem()->SetCaption(Words.Get(i));
    WordList->Column(0).SetWidth(WordList->ClientWidth() - ColumnMargin - VerticalScrollBarWidth());
  }
  TStrings& history = LookupCombo->Items();
  if (history.Count() > 0) {
    const std::string current = history.Get(0);
    for (int i = 0; i < WordList->ItemCount(); ++i) {
      TListItem* item = WordList->Item(i);
      if (!AnsiSameText(item->Caption(), current)) continue;
      item->SetSelected(true);
      item->SetFocused(true);
      item->MakeVisible(false);
      ReplaceEdit->SetText("");
      Timer->SetEnabled(true);
      break;
    }
  }
  LookupButton->SetEnabled(false);
  ReplaceButton->SetEnabled(false);
}

// ---- the user's actions ----

void TThesDialog::ContextLVChange(TObject*, TListItem* Item, TItemChange Change) {
  if (Change == ctState && Item->Selected()) DialogControl->SelectContext(Item->Index());
}

void TThesDialog::WordListChange(TObject*, TListItem* Item, TItemChange Change) {
  if (Change != ctState || !Item->Selected()) return;
  ReplaceEdit->SetText(AnsiSameText(Item->Caption(), LookupCombo->Text()) ? std::string() : Item->Caption());
}

void TThesDialog::ReplaceEditChange(TObject*) {
  const bool hasWord = !ReplaceEdit->Text().empty();
  LookupButton->SetEnabled(hasWord && CommandEnabled(tdcLookup));
  ReplaceButton->SetEnabled(hasWord && CommandEnabled(tdcReplace));
}

void TThesDialog::LookupComboChange(TObject*) {
  const int index = LookupCombo->ItemIndex();
  if (index >= 0) DialogControl->Lookup(LookupCombo->Items().Get(index));
}

void TThesDialog::LookupButtonClick(TObject*) {
  DialogControl->Lookup(ReplaceEdit->Text());
}

void TThesDialog::PreviousButtonClick(TObject*) {
  TStrings& history = LookupCombo->Items();
  if (history.Count() <= 1) return;
  history.Delete(0);
  DialogControl->Lookup(history.Get(0));
}

void TThesDialog::ReplaceButtonClick(TObject*) {
  DialogControl->Replace(ReplaceEdit->Text());
}

void TThesDialog::CloseButtonClick(TObject*) {
  DialogControl->Close();
}

void TThesDialog::WordListDblClick(TObject*) {
  if (TListItem* item = WordList->ItemFocused()) DialogControl->DoubleClick(item->Caption());
}

void TThesDialog::FormCloseQuery(TObject*, bool&) {
  // The close is never refused; a word chosen with Replace stays the component's result.
  DialogControl->Close();
}

void TThesDialog::TimerTimer(TObject*) {
  Timer->SetEnabled(false);
  TListItem* item = WordList->ItemFocused();
  if (item == nullptr) return;
  WordList->Scroll(0, item->DisplayRect(drBounds).Top - WordList->ClientHeight() / 2);
}
